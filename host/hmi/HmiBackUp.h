// Configuration files of the HMI framework: INI-style text ("[section]" lines and
// "key = value" lines).
#pragma once

struct _io_conf_inst_t;

class CHmiBackUp
{
public:
    // Opens `fileName`; when the file does not exist its content is `defaultContent`.
    // Returns 0 on success; `*handle` is then a handle to release with ConfigFileRelease().
    static int openConfigFile(_io_conf_inst_t **handle, const char *fileName, const char *defaultContent);
    // Sets `*value` when the key exists in the section and holds an integer; else leaves it.
    // Returns 0 when the value was set.
    static int getIntegerValue(_io_conf_inst_t *handle, const char *section, const char *key, int *value);
    static void ConfigFileRelease(_io_conf_inst_t *handle);
};
