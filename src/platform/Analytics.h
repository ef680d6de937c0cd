#pragma once
// Game analytics stay on the device: each event is one JSON object on a line of analytics.jsonl in the
// data directory (time, event name, parameters). Nothing is ever sent anywhere.

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
    float time = 0;  // game seconds since start
    std::string name;
    AnalyticsParams params;
};

class Analytics {
  public:
    // An empty path keeps events in memory only.
    explicit Analytics(std::string filePath) : path_(std::move(filePath)) {}
    void CustomEvent(const std::string& name, const AnalyticsParams& params = {});
    // Events sent during this run, for tests and the dump.
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void SetClock(float seconds) { now_ = seconds; }

  private:
    std::string path_;
    std::vector<AnalyticsEvent> events_;
    float now_ = 0;
};

}  // namespace rt
