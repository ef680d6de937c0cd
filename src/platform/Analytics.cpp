/*
 * Records events in memory and, when a path is set, appends each to a file as a line of JSON.
 */
#include "platform/Analytics.h"

#include <filesystem>
#include <fstream>

#include "platform/JsonWriter.h"
#include "platform/Log.h"

namespace rt {

void Analytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    // Stored before any file work, so the event stays in memory even when writing fails.
    events_.push_back({now_, name, params});
    if (path_.empty()) return;
    JsonWriter w;
    w.BeginObject().Key("time").Number(now_).Key("event").String(name).Key("params").BeginObject();
    for (const auto& [k, v] : params) {
        w.Key(k);
        if (const int* i = std::get_if<int>(&v))
            w.Int(*i);
        else if (const float* f = std::get_if<float>(&v))
            w.Number(*f);
        else
            w.String(std::get<std::string>(v));
    }
    w.EndObject().EndObject();
    // The data directory is made by the store; an event could come first.
    std::error_code ignored;
    // A bare file name has an empty parent and needs no folder. A failure to create one is ignored
    // here and shows up when the file is opened.
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    std::ofstream out(path_, std::ios::app);
    if (!out) {
        Log("Could not write the event to " + path_);
        return;
    }
    out << w.str() << '\n';
}

}  // namespace rt
