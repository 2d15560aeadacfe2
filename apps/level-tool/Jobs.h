#pragma once

#include <functional>
#include <string>

namespace LevelTool {

/// Runs jobs 0 to `count` - 1, each in a copy of this process, `atOnce` at a time. The runtime is one per process, so
/// this is how to use more cores; it also starts every job from the same state, so that no result depends on the
/// others.
///
/// `done` gets each job's text here, as the jobs end. Raises the error of the first job that failed, once the running
/// jobs have ended.
void RunJobs(int count, int atOnce, const std::function<std::string(int)>& job,
             const std::function<void(int, const std::string&)>& done);

}  // namespace LevelTool
