#pragma once
// A time limit for a test step that might hang (opening a named pipe,
// reading a device): when the step has not finished in time, the test
// program reports it and ends with a failure instead of waiting forever.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class TTimeLimit {
public:
    TTimeLimit(std::string AWhat, std::chrono::milliseconds ALimit)
        : FWatch([this, what = std::move(AWhat), ALimit] {
              std::unique_lock<std::mutex> lock(FMutex);
              if (!FDone.wait_for(lock, ALimit, [this] { return FFinished; })) {
                  std::fprintf(stderr, "FAILED: %s took longer than %lld ms\n", what.c_str(),
                               static_cast<long long>(ALimit.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~TTimeLimit() {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FFinished = true;
        }
        FDone.notify_one();
        FWatch.join();
    }
    TTimeLimit(const TTimeLimit&) = delete;
    TTimeLimit& operator=(const TTimeLimit&) = delete;

private:
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FFinished = false;
    std::thread FWatch;
};
