#pragma once

#include <string>

namespace vellmoor::pack {

/// Lays out Japanese or Chinese speech for the talk window, which by itself breaks lines blindly by count and scrolls
/// without waiting. Lines break after punctuation where they can, and a full window waits for a tap.
/// Takes and returns text with {tags} and line feeds; a new page is a form feed.
std::string LayOutSpeech(const std::string& text);

}  // namespace vellmoor::pack
