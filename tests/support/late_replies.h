#pragma once

#include <functional>
#include <map>

#include "engine/scene/world.h"
#include "platform/http.h"

namespace test {

/// A network whose delays are in game time. Each exchange is made at once and alone, and its reply is kept
/// back, so neither threads nor the machine's load can change the order of anything.
class LateReplies : public platform::HttpClient {
 public:
  /// `delay` gives the seconds for each reply in turn; 0 is the next frame.
  explicit LateReplies(std::function<float()> delay) : delay_(std::move(delay)) {}

  void post(const platform::HttpPost& request, Completion completion) override {
    platform::HttpPost patient = request;
    patient.timeout = std::chrono::minutes(1);
    HttpClient::post(patient, [&](platform::HttpResponse response) {
      due_.emplace(engine::world().time() + delay_(), std::bind_front(completion, std::move(response)));
    });
    while (running() > 0) wait(std::chrono::milliseconds(1));
    HttpClient::poll();
  }

  void poll() override {
    while (!due_.empty() && due_.begin()->first < engine::world().time())
      due_.extract(due_.begin()).mapped()();
  }

 private:
  std::function<float()> delay_;
  std::multimap<double, std::function<void()>> due_;
};

}  // namespace test
