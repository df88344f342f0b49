// The HMI framework's configuration files, as the controller reads its language from
// "hmi_system.conf": a value is set only when its key exists in its section, the default content
// stands for a missing file, and an unreadable file gives no handle.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "hmi/HmiBackUp.h"

namespace {

struct ConfigCase {
    const char *name;
    const char *content;         // the file's content; null: no file
    const char *defaultContent;
    int expected;                // m_language of section system after reading, starting from 7
};

void PrintTo(const ConfigCase &c, std::ostream *os) { *os << c.name; }

const char kDefault[] = "[system]\nm_language = 1\n";

const ConfigCase kConfigCases[] = {
    {"KeyInItsSection", "[system]\nm_language = 0\n", kDefault, 0},
    {"SpacesAndCrLf", "  [system]  \r\n  m_language=2  \r\n", kDefault, 2},
    {"OtherKeysAround", "[system]\nx = 5\nm_language = 3\ny = 6\n", kDefault, 3},
    {"MissingKeyLeavesTheValue", "[system]\nother = 0\n", kDefault, 7},
    {"KeyOfAnotherSection", "[audio]\nm_language = 0\n", kDefault, 7},
    {"KeyBeforeAnySection", "m_language = 0\n[system]\n", kDefault, 7},
    {"NotAnInteger", "[system]\nm_language = en\n", kDefault, 7},
    {"EmptyFileIgnoresTheDefault", "", kDefault, 7},
    {"NoFileTakesTheDefault", nullptr, kDefault, 1},
    {"NoFileNoDefault", nullptr, nullptr, 7},
};

class ConfigFileTest : public ::testing::TestWithParam<ConfigCase>
{
};

TEST_P(ConfigFileTest, ReadsTheIntegerOnlyWhereItStands)
{
    const ConfigCase &c = GetParam();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("hmi_system.conf")));
    if (c.content) {
        QFile file(QString::fromLocal8Bit(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    _io_conf_inst_t *handle = nullptr;
    EXPECT_EQ(CHmiBackUp::openConfigFile(&handle, path.constData(), c.defaultContent), 0);
    ASSERT_NE(handle, nullptr);
    int value = 7;
    const int result = CHmiBackUp::getIntegerValue(handle, "system", "m_language", &value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(result == 0, c.expected != 7);
    CHmiBackUp::ConfigFileRelease(handle);
    EXPECT_EQ(QFile::exists(QString::fromLocal8Bit(path)), c.content != nullptr) << "the reader writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigFileTest, ::testing::ValuesIn(kConfigCases),
                         [](const ::testing::TestParamInfo<ConfigCase> &info) { return std::string(info.param.name); });

TEST(ConfigFileTest, UnreadableFileGivesNoHandleAndReadingNothingChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("hmi_system.conf")));   // a folder, not a file
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("hmi_system.conf")));
    _io_conf_inst_t *handle = reinterpret_cast<_io_conf_inst_t *>(&dir);
    EXPECT_NE(CHmiBackUp::openConfigFile(&handle, path.constData(), kDefault), 0);
    EXPECT_EQ(handle, nullptr);

    // What the controller then does with the null handle: the language stays as it was.
    int value = 1;
    EXPECT_NE(CHmiBackUp::getIntegerValue(handle, "system", "m_language", &value), 0);
    EXPECT_EQ(value, 1);
    CHmiBackUp::ConfigFileRelease(handle);
}

} // namespace
