#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Behaviour;

// Owns running routines and resumes each one when its wait is over.
class RoutineRunner {
  public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine up to its first wait; owner may be null, tag may be empty.
    RoutineId Start(Routine routine, Behaviour* owner, std::string tag = {});
    void Stop(RoutineId id);
    void StopOwnedBy(const Behaviour* owner);
    void StopTagged(const std::string& tag);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    bool IsTagRunning(const std::string& tag) const;
    size_t count() const;

    // Whether a routine waits for something looked at every frame: a frame, a fixed step, the end
    // of the frame or a condition.
    bool WaitsEveryFrame() const;
    // The game time at which the first routine waiting on seconds may resume; infinity when none.
    double NextSecondsDue() const;

    // Resumes every routine whose wait of this phase is over.
    void ResumeFrameWaits(std::int64_t frame, double time);
    void ResumeFixedUpdateWaits();
    void ResumeEndOfFrameWaits();

  private:
    struct Entry {
        RoutineId id;
        Routine routine;
        const Behaviour* owner;
        std::string tag;
        bool stopRequested = false;
    };
    template <class Ready>
    void ResumeWhere(Ready ready);
    template <class Visit>
    void ForEachWait(Visit visit) const;
    void Resume(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;  // nesting depth of resumes in progress
};

}  // namespace engine
