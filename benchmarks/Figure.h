#pragma once

#include <functional>
#include <string>
#include <vector>

/// A ratio of two things measured in the same run, and the limit it must stay within.
/// Defining one adds it to ./bench: `const Figure fill("fill", 0.8, [] { return ours / theirs; });`
struct Figure {
    Figure(std::string name, double limit, std::function<double()> measure);

    static std::vector<const Figure*>& All();

    std::string name;
    double limit;
    std::function<double()> measure;
};

/// The wall seconds that `work` takes, at best. `prepare` runs before each turn and is not counted.
double SecondsFor(const std::function<void()>& work, const std::function<void()>& prepare = [] {});

/// A size that this process's status tells, in bytes: "VmRSS", what it holds now, or "VmHWM", the most it has
/// held.
double ProcessBytes(const char* field);
