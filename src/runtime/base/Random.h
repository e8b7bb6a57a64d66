#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

/// The run's one source of chance. It maps to ranges by itself, so a seed gives the same game on every host.
namespace quillaby::Random {

std::mt19937& Generator();

/// A whole number from `low` up to, but not including, `high`.
int Range(int low, int high);

/// A number from `low` to `high`.
float Between(float low, float high);

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
}

}  // namespace quillaby::Random
