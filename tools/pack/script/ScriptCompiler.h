#pragma once

#include "script/Operands.h"

namespace vellmoor::pack {

/// Compiles events/<name>.ev into Bin/ev_<name>, and each map's `arrival` block into the file of start events.
class ScriptCompiler {
 public:
  /// Reads every script and declares its events, so that tables and maps can name them.
  explicit ScriptCompiler(Content& content);
  void Compile();

 private:
  struct Block {
    Token name;
    Operands::Scope scope;
    bool isArrival = false;
    std::vector<Tokens> statements{};
  };
  struct Macro {
    std::vector<Token> parameters;
    std::vector<Tokens> statements;
  };
  /// What is known about the event being written.
  struct Progress {
    bool canFallThrough = true;
    bool showsField = false;
  };

  void ReadScript(const std::filesystem::path& file);
  std::vector<Tokens>* BeginBlock(Tokens& header, const Operands::Scope& scope, bool isArrival);
  std::vector<Tokens>* BeginMacro(Tokens& header);
  void CompileBlock(const Block& block);
  void CompileStatement(Tokens statement, const Block& block, Eventer& out, int depth);
  void CompileCommand(const Token& mnemonic, Tokens& statement, const Block& block, Eventer& out);
  std::vector<Tokens> Expand(const Macro& macro, Tokens& call) const;

  Content& content_;
  std::deque<Block> blocks_;
  std::map<std::string, Macro> macros_;
  Progress progress_;
};

}  // namespace vellmoor::pack
