/*
 * Reads INI-style text into a hash of sections, each a hash of keys, and answers integer lookups
 * from it. openConfigFile builds the handle from a file or from default text, getIntegerValue
 * searches it, and ConfigFileRelease frees it. The caller owns the handle until that release, and
 * nothing is ever written back to the file.
 */
#include "hmi/HmiBackUp.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

struct _io_conf_inst_t {
    QHash<QString, QHash<QString, QString>> sections;
};

static void parseConfig(_io_conf_inst_t *conf, const QString &text)
{
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits, so "a = b=c" stores "b=c" under "a"; a line starting
        // with one has no key and is dropped. A repeated key replaces the earlier value.
        if (eq > 0)
            conf->sections[section].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

int CHmiBackUp::openConfigFile(_io_conf_inst_t **handle, const char *fileName, const char *defaultContent)
{
    if (!handle)
        return -1;
    *handle = nullptr;
    auto *conf = new _io_conf_inst_t;
    QFile file(QString::fromUtf8(fileName ? fileName : ""));
    // The default text counts only when the file does not exist; a file that exists but cannot be
    // opened is a failure. With neither, the handle is valid but empty.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            delete conf;
            return -1;
        }
        parseConfig(conf, QString::fromUtf8(file.readAll()));
    } else if (defaultContent) {
        parseConfig(conf, QString::fromUtf8(defaultContent));
    }
    *handle = conf;
    return 0;
}

int CHmiBackUp::getIntegerValue(_io_conf_inst_t *handle, const char *section, const char *key, int *value)
{
    if (!handle || !section || !key || !value)
        return -1;
    const auto sec = handle->sections.constFind(QString::fromUtf8(section));
    if (sec == handle->sections.constEnd())
        return -1;
    const auto it = sec->constFind(QString::fromUtf8(key));
    if (it == sec->constEnd())
        return -1;
    // The whole text must be a decimal number: "12" is accepted, "12px" fails and leaves *value
    // untouched.
    bool ok = false;
    const int parsed = it->toInt(&ok);
    if (!ok)
        return -1;
    *value = parsed;
    return 0;
}

void CHmiBackUp::ConfigFileRelease(_io_conf_inst_t *handle)
{
    delete handle;
}
