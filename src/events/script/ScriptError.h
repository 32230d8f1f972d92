#pragma once

#include <stdexcept>

namespace vellmoor {

/// A fault in the running script: an operand past its end, a bad index, a record that makes no sense.
///
/// The operand readers throw it, and so may any command or record loader. The interpreter logs the text with the
/// file and eventer and ends that script, so that what is left of its records never runs as commands.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Only their loader knows where records end, so a script cannot go on when it is missing.
template <class Loader>
Loader& RequireLoader(Loader* loader) {
  if (!loader) throw ScriptError("its records are for a scene that is not there");
  return *loader;
}

}  // namespace vellmoor
