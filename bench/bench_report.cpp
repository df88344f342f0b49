// Reads the JSON results of the benchmark programs and prints, for each path, the product's
// time, its floor's time from the same run and their ratio against the goal, one line each,
// then a summary. With --write FILE it also writes that table as Markdown, with the machine
// and the date of the run; with --judge it fails when a measured goal does not hold.
//
//   bench_report [--judge] [--write FILE] RESULT.json...
//
// A benchmark run with repetitions is read at its median; a single run at its one value.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// What a goal compares.
enum class Check {
    RatioAtMost,        // product / (floor * floorScale) <= limit
    DifferenceAtMost,   // product - floor <= limit
    ValueAtMost,        // product <= limit (a ratio the benchmark took itself, pair by pair)
    Report,             // no goal: the product's value, and its difference to the floor if named
};

struct Goal {
    const char *path;
    const char *product;
    const char *floor;       // null: none
    double floorScale;
    const char *field;       // "cpu_time", "real_time" (in ns) or a counter
    Check check;
    double limit;
    const char *unit;        // unit of a counter field
    const char *alsoField = nullptr;   // a second field of the product shown beside it
};

// Times are compared as CPU time where the work runs on the calling thread, as wall time where
// it runs in other processes (start-up).
const Goal kGoals[] = {
    {"thread hand-off of an answer", "handoff/product", "handoff/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"QR code paint", "qr_paint/product", "qr_paint/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"junction view paint", "junction_paint/product", "junction_paint/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: 404 hot cities (weather)", "model_hot_citys_404/product", "model_hot_citys_404/floor", 1, "cpu_time",
     Check::RatioAtMost, 1.3, ""},
    {"model: 404 nationwide cities (navigation)", "model_nationwide_citys_404/product",
     "model_nationwide_citys_404/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: 101 search results", "model_search_results_101/product", "model_search_results_101/floor", 1,
     "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: 100 marks (navigation)", "model_marks_100/product", "model_marks_100/floor", 1, "cpu_time",
     Check::RatioAtMost, 1.3, ""},
    {"model: 50 history destinations (navigation)", "model_history_50/product", "model_history_50/floor", 1,
     "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: 100 album tracks in pages of 20 (radio)", "model_album_tracks_100/product",
     "model_album_tracks_100/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: 100 tracks found in pages of 20 (radio search)", "model_search_tracks_100/product",
     "model_search_tracks_100/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"model: a page of 100 news items", "model_news_page_100/product", "model_news_page_100/floor", 1, "cpu_time",
     Check::RatioAtMost, 1.3, ""},
    {"news body of 20,000 characters in lines vs one measurement of it", "news_layout_20000/product",
     "news_layout_20000/floor", 1, "cpu_time", Check::RatioAtMost, 3.0, ""},
    {"model: 100 songs searched in 5 pages (music)", "model_music_search_100/product",
     "model_music_search_100/floor", 1, "cpu_time", Check::RatioAtMost, 1.3, ""},
    {"list model 1k rows vs QStandardItemModel", "list_model/product/1000", "list_model/floor/1000", 1, "cpu_time",
     Check::RatioAtMost, 0.5, ""},
    {"list model 10k rows vs QStandardItemModel", "list_model/product/10000", "list_model/floor/10000", 1, "cpu_time",
     Check::RatioAtMost, 0.5, ""},
    {"list model 100k rows vs QStandardItemModel", "list_model/product/100000", "list_model/floor/100000", 1,
     "cpu_time", Check::RatioAtMost, 0.5, ""},
    {"list model per row, 100k vs 1k rows", "list_model/product/100000", "list_model/product/1000", 100, "cpu_time",
     Check::RatioAtMost, 1.3, ""},
    {"JSON weather detail vs QJsonDocument", "json_weather_detail/product", "json_weather_detail/floor_qt", 1,
     "cpu_time", Check::RatioAtMost, 1 / 1.5, ""},
    {"JSON weather detail vs nlohmann tree", "json_weather_detail/product", "json_weather_detail/floor_nlohmann", 1,
     "cpu_time", Check::RatioAtMost, 1.0, ""},
    {"JSON 404 cities vs QJsonDocument", "json_hot_citys_404/product", "json_hot_citys_404/floor_qt", 1, "cpu_time",
     Check::RatioAtMost, 1 / 1.5, ""},
    {"JSON 404 cities vs nlohmann tree", "json_hot_citys_404/product", "json_hot_citys_404/floor_nlohmann", 1,
     "cpu_time", Check::RatioAtMost, 1.0, ""},
    {"start-up CPU time to first frame, paired", "startup/paired", nullptr, 1, "cpu_ratio", Check::ValueAtMost, 1.10,
     ""},
    {"start-up wall time to first frame, paired", "startup/paired", nullptr, 1, "wall_ratio", Check::Report, 0, ""},
    {"start-up: bare host, CPU / wall", "startup/paired", nullptr, 1, "bare_cpu_ms", Check::Report, 0, "ms",
     "bare_ms"},
    {"start-up: host with the library, CPU / wall", "startup/paired", nullptr, 1, "library_cpu_ms", Check::Report, 0,
     "ms", "library_ms"},
    {"start-up resident memory added", "startup/paired", nullptr, 1, "rss_added_kib", Check::ValueAtMost, 8192,
     "KiB"},
    {"start-up: dlopen", "startup/paired", nullptr, 1, "dlopen_us", Check::Report, 0, "us"},
    {"start-up: CreateAppControl", "startup/paired", nullptr, 1, "create_us", Check::Report, 0, "us"},
    {"trace recorder on the hand-off path, paired", "trace_handoff/paired", nullptr, 1, "service_cpu_ratio",
     Check::ValueAtMost, 1.2, ""},
    {"trace recorder: whole process CPU, paired", "trace_handoff/paired", nullptr, 1, "process_cpu_ratio",
     Check::Report, 0, ""},
    {"trace recorder: a delivery without / with it", "trace_handoff/paired", nullptr, 1, "bare_ns", Check::Report, 0,
     "ns", "traced_ns"},
    {"trace recorder: junction view with its picture", "trace_picture/paired", nullptr, 1, "service_cpu_ratio",
     Check::Report, 0, ""},
    {"log line of an answer (1 city)", "answer_log/product/1", "answer_log/floor/1", 1, "cpu_time", Check::Report, 0,
     ""},
    {"log line of an answer (404 cities)", "answer_log/product/404", "answer_log/floor/404", 1, "cpu_time",
     Check::Report, 0, ""},
};

using Fields = std::map<std::string, double>;

double toNanoseconds(double value, const std::string &unit)
{
    if (unit == "us")
        return value * 1e3;
    if (unit == "ms")
        return value * 1e6;
    if (unit == "s")
        return value * 1e9;
    return value;
}

Fields fieldsOf(const json &entry)
{
    Fields fields;
    const std::string unit = entry.value("time_unit", "ns");
    static const char *const skipped[] = {"family_index", "per_family_instance_index", "repetitions",
                                          "repetition_index", "threads", "iterations"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!it.value().is_number())
            continue;
        if (std::find_if(std::begin(skipped), std::end(skipped),
                         [&](const char *s) { return it.key() == s; }) != std::end(skipped))
            continue;
        const bool time = it.key() == "real_time" || it.key() == "cpu_time";
        fields[it.key()] = time ? toNanoseconds(it.value().get<double>(), unit) : it.value().get<double>();
    }
    return fields;
}

// A run's name without what Google Benchmark adds for fixed iterations or manual timing.
std::string pathOf(std::string name)
{
    for (const char *added : {"/manual_time", "/real_time"}) {
        const std::size_t at = name.rfind(added);
        if (at != std::string::npos && at + std::strlen(added) == name.size())
            name.resize(at);
    }
    const std::size_t iterations = name.find("/iterations:");
    if (iterations != std::string::npos)
        name.erase(iterations, name.find('/', iterations + 1) - iterations);
    return name;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Results {
    std::map<std::string, Fields> byName;
    json context;
};

// Medians where the run reported them, else the median of the single runs.
Results readResults(const std::vector<std::string> &files)
{
    Results results;
    std::map<std::string, std::map<std::string, std::vector<double>>> samples;
    for (const std::string &file : files) {
        std::ifstream in(file);
        const json doc = json::parse(in, nullptr, false);
        if (!doc.is_object()) {
            std::fprintf(stderr, "bench_report: %s is no benchmark result\n", file.c_str());
            continue;
        }
        if (results.context.is_null())
            results.context = doc.value("context", json::object());
        for (const json &entry : doc.value("benchmarks", json::array())) {
            if (entry.contains("error_occurred") && entry["error_occurred"].get<bool>()) {
                std::fprintf(stderr, "bench_report: %s failed: %s\n", entry.value("name", "?").c_str(),
                             entry.value("error_message", "").c_str());
                continue;
            }
            const std::string run = pathOf(entry.value("run_name", entry.value("name", "")));
            if (entry.value("run_type", "") == "aggregate") {
                if (entry.value("aggregate_name", "") == "median")
                    results.byName[run] = fieldsOf(entry);
            } else {
                for (const auto &f : fieldsOf(entry))
                    samples[run][f.first].push_back(f.second);
            }
        }
    }
    for (const auto &run : samples) {
        if (results.byName.count(run.first))
            continue;
        for (const auto &f : run.second)
            results.byName[run.first][f.first] = median(f.second);
    }
    return results;
}

bool isTime(const std::string &field)
{
    return field == "cpu_time" || field == "real_time";
}

std::string showValue(double value, const std::string &field, const char *unit)
{
    char text[64];
    if (isTime(field)) {
        if (value < 1e3)
            std::snprintf(text, sizeof text, "%.0f ns", value);
        else if (value < 1e6)
            std::snprintf(text, sizeof text, "%.2f us", value / 1e3);
        else
            std::snprintf(text, sizeof text, "%.2f ms", value / 1e6);
    } else {
        std::snprintf(text, sizeof text, value < 100 ? "%.1f %s" : "%.0f %s", value, unit);
    }
    return text;
}

struct Line {
    std::string path, product, floor, ratio, goal, verdict;
    bool measured = false, holds = true, judged = false;
};

Line judge(const Goal &goal, const Results &results)
{
    Line line;
    line.path = goal.path;
    const auto value = [&](const char *name, const char *field, double *out) {
        const auto run = results.byName.find(name);
        if (run == results.byName.end())
            return false;
        const auto f = run->second.find(field);
        if (f == run->second.end())
            return false;
        *out = f->second;
        return true;
    };
    double product = 0, floor = 0;
    const bool haveFloor = goal.floor && value(goal.floor, goal.field, &floor);
    if (!value(goal.product, goal.field, &product) || (goal.floor && !haveFloor)) {
        line.verdict = "not measured";
        return line;
    }
    line.measured = true;
    line.product = showValue(product, goal.field, goal.unit);
    char text[64];
    switch (goal.check) {
    case Check::RatioAtMost: {
        floor *= goal.floorScale;
        const double ratio = floor > 0 ? product / floor : INFINITY;
        line.floor = showValue(floor, goal.field, goal.unit) + (goal.floorScale != 1 ? " (scaled)" : "");
        std::snprintf(text, sizeof text, "%.2f", ratio);
        line.ratio = text;
        std::snprintf(text, sizeof text, "<= %.2f", goal.limit);
        line.goal = text;
        line.judged = true;
        line.holds = ratio <= goal.limit;
        break;
    }
    case Check::DifferenceAtMost: {
        line.floor = showValue(floor, goal.field, goal.unit);
        line.ratio = "+" + showValue(product - floor, goal.field, goal.unit);
        line.goal = "<= +" + showValue(goal.limit, goal.field, goal.unit);
        line.judged = true;
        line.holds = product - floor <= goal.limit;
        break;
    }
    case Check::ValueAtMost:
        line.product = "";
        line.ratio = goal.unit[0] ? showValue(product, goal.field, goal.unit) : (std::snprintf(text, sizeof text, "%.2f", product), text);
        line.goal = "<= " + (goal.unit[0] ? showValue(goal.limit, goal.field, goal.unit)
                                          : (std::snprintf(text, sizeof text, "%.2f", goal.limit), std::string(text)));
        line.judged = true;
        line.holds = product <= goal.limit;
        break;
    case Check::Report:
        if (goal.alsoField) {
            double also = 0;
            if (value(goal.product, goal.alsoField, &also))
                line.product += " / " + showValue(also, goal.alsoField, goal.unit);
        }
        if (!isTime(goal.field) && !goal.unit[0]) {   // a ratio: shown as one
            std::snprintf(text, sizeof text, "%.2f", product);
            line.ratio = text;
            line.product.clear();
        }
        if (haveFloor) {
            line.floor = showValue(floor, goal.field, goal.unit);
            line.ratio = "+" + showValue(product - floor, goal.field, goal.unit);
        }
        line.goal = "(reported)";
        break;
    }
    line.verdict = !line.judged ? "" : line.holds ? "holds" : "MISSED";
    return line;
}

std::string cpuModel()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos)
            return line.substr(line.find(':') + 2);
    return "unknown CPU";
}

std::string machine(const json &context)
{
    std::ostringstream out;
    out << cpuModel() << ", " << context.value("num_cpus", 0) << " CPUs";
    if (context.contains("load_avg") && context["load_avg"].is_array() && !context["load_avg"].empty())
        out << ", load average " << std::fixed << std::setprecision(1) << context["load_avg"][0].get<double>()
            << " at the start";
    out << " (host " << context.value("host_name", "?") << ")";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    bool judgeGoals = false;
    std::string write;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--judge") == 0)
            judgeGoals = true;
        else if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc)
            write = argv[++i];
        else
            files.push_back(argv[i]);
    }
    const Results results = readResults(files);

    std::vector<Line> lines;
    int judged = 0, held = 0, missing = 0;
    for (const Goal &goal : kGoals) {
        lines.push_back(judge(goal, results));
        const Line &l = lines.back();
        missing += !l.measured;
        judged += l.judged;
        held += l.judged && l.holds;
    }

    if (!judgeGoals)
        for (Line &l : lines)
            if (l.judged)
                l.verdict = "(not judged)";
    for (const Line &l : lines)
        std::printf("%-44s product %-10s floor %-20s ratio %-10s goal %-13s %s\n", l.path.c_str(), l.product.c_str(),
                    l.floor.c_str(), l.ratio.c_str(), l.goal.c_str(), l.verdict.c_str());
    char summary[160];
    std::snprintf(summary, sizeof summary, "%d of %d goals hold; %d %s not measured%s", held, judged, missing,
                  missing == 1 ? "path" : "paths", judgeGoals ? "" : " (a short run: nothing judged)");
    std::printf("summary: %s\n", summary);

    if (!write.empty()) {
        std::ofstream out(write);
        out << "# Performance\n\n"
            << "Written by `bench/run.sh` from its last full run; do not edit by hand.\n\n"
            << "- Date: " << results.context.value("date", "?") << "\n"
            << "- Machine: " << machine(results.context) << "\n"
            << "- Each value is the median of the run's repetitions, interleaved at random; every ratio is taken "
               "within that one run.\n"
            << "- The product's log lines went to standard output, a pipe whose reader keeps the last 4 MB.\n\n"
            << "| path | product | floor | ratio | goal | |\n|---|---|---|---|---|---|\n";
        for (const Line &l : lines)
            out << "| " << l.path << " | " << l.product << " | " << l.floor << " | " << l.ratio << " | " << l.goal
                << " | " << l.verdict << " |\n";
        out << "\n" << summary << ".\n";
    }
    return judgeGoals && held < judged ? 1 : 0;
}
