// Shared set-up of the fuzz harnesses: one controller per process, started as the HMI host
// starts it, in a temporary root of its own, on the offscreen platform, with the library's log
// lines silenced. Harnesses drive it only as QML, the phone and the host do: the controller's
// invokable methods, properties and models, and the stand-ins' test controls.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <string>

class CTavrelControl;

namespace fuzzsupport {

// The controller, made and started on the first call.
CTavrelControl *control();
// Called at the start of every input: forgets the stand-ins' logs of the previous one.
CTavrelControl *beginInput();

// Runs the work queued for the controller's thread.
void processQueued();

// The temporary root the fixed head-unit paths lie in, and a fixed path inside it.
QString root();
QString file(const char *fixedPath);
QByteArray readFile(const QString &path);

// The rows of a list model property of the controller, each row its cells (one per role from
// Qt::UserRole + 1 on).
QList<QStringList> modelRows(const char *property);

// Every file and folder under the root except those under `except` (a fixed path), sorted.
QStringList entriesOutside(const char *except);

// Counts the signals of one object by name (every overload of a name counts under that name).
class SignalCounter : public QObject
{
    Q_OBJECT
public:
    explicit SignalCounter(QObject *source) : m_source(source) {}
    // Counts the signals of the source called `name` from now on; false when it has none (a name
    // counted already gives true).
    bool watch(const char *name);
    // Signals of that name so far.
    int count(const std::string &name) const;
    using Counts = std::map<std::string, int>;
    const Counts &counts() const { return m_counts; }
    // Signals since `before` (an earlier copy of counts()): all of them, or those of one name.
    int since(const Counts &before) const;
    int since(const Counts &before, const std::string &name) const;
    // The signals since `before`, as "name name ...".
    std::string namesSince(const Counts &before) const;

private slots:
    void fired();

private:
    QObject *m_source;
    QHash<int, std::string> m_names;   // signal index: name
    Counts m_counts;
};

// Reads the fuzz input front to back; reads past the end give zeros and empty texts.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(byte()) << (8 * i);
        return v;
    }
    // `n` bytes (fewer at the end).
    std::string bytes(size_t n)
    {
        const size_t take = n < m_size - m_pos ? n : m_size - m_pos;
        std::string out(reinterpret_cast<const char *>(m_data + m_pos), take);
        m_pos += take;
        return out;
    }
    // A text of a length the input gives (one byte, up to 255).
    std::string text() { return bytes(byte()); }
    std::string rest() { return bytes(m_size - m_pos); }
    bool empty() const { return m_pos >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzzsupport

// A property that must hold: otherwise the harness stops with the message, as a crash, so that
// libFuzzer keeps the input.
#define FUZZ_CHECK(cond, ...)                                                   \
    do {                                                                        \
        if (!(cond)) {                                                          \
            std::fprintf(stderr, "check failed: %s: ", #cond);                  \
            std::fprintf(stderr, __VA_ARGS__);                                  \
            std::fprintf(stderr, "\n");                                         \
            std::abort();                                                       \
        }                                                                       \
    } while (0)
