/*
 * Compiles the event scripts in two passes. The constructor reads each .ev file, sorts its
 * statements into blocks and macros, and defines the names of events and arrivals. Compile then
 * writes the blocks through an Eventer and expands macros as it meets them. Since writing begins
 * only when all files are read, a macro may be called above its definition or from another file.
 * The compile methods share progress_, which describes only the block being written.
 */
#include "script/ScriptCompiler.h"

#include <algorithm>

#include "maps/MapLists.h"
#include "script/Commands.h"

namespace vellmoor::pack {
namespace {

constexpr int MaxMacroDepth = 16;

/// The statements of a file, one a line; a line that ends in a backslash goes on in the next.
std::vector<Tokens> ReadStatements(const std::filesystem::path& file) {
  std::vector<Tokens> statements;
  bool isContinued = false;
  int number = 0;
  for (const std::string& line : Split(ReadFile(file), '\n')) {
    // The number goes up for skipped lines too, so that a statement's place matches the file.
    Tokens tokens(line, {file.string(), ++number});
    // Leaves isContinued as it was, so an empty line between a backslash and the rest of the
    // statement does not cut it in two.
    if (tokens.AtEnd()) continue;
    // A quoted backslash is an ordinary operand and continues nothing.
    const bool continues = !tokens.all.back().isQuoted && tokens.all.back().text == "\\";
    if (continues) tokens.all.pop_back();
    if (isContinued) {
      // The joined statement keeps the place of its first line. There is one to join, as
      // isContinued is set only after a statement has been stored.
      std::ranges::copy(tokens.all, std::back_inserter(statements.back().all));
    } else {
      statements.push_back(std::move(tokens));
    }
    isContinued = continues;
  }
  return statements;
}

bool NeverFallsThrough(const std::string& mnemonic, const Tokens& statement) {
  // The count includes the mnemonic: "jump there" has two tokens, and a test adds more, which lets
  // the jump be passed over.
  if (mnemonic == "jump") return statement.all.size() == 2;  // one without a test
  return mnemonic == "finish" || mnemonic == "change" || mnemonic == "return" || mnemonic == "branch";
}

}  // namespace

ScriptCompiler::ScriptCompiler(Content& content) : content_(content) {
  for (const auto& file : content.sources.Files("events", ".ev")) ReadScript(file);
}

void ScriptCompiler::ReadScript(const std::filesystem::path& file) {
  Operands::Scope scope{file.stem().string()};
  // A script named after a map starts out in that map. A 'map' line replaces it for the blocks
  // below, since each block copies the scope as it stands at its header.
  if (content_.names.Has("map", scope.script)) scope.map = &content_.FindMap({scope.script, {}});
  std::vector<Tokens>* body = nullptr;
  for (Tokens& statement : ReadStatements(file)) {
    // These four words open a header wherever they start a statement, even inside a block, so no
    // macro called by one of them could be reached.
    if (statement.Accept("map")) {
      scope.map = &content_.FindMap(statement.Take("a map"));
      statement.ExpectEnd();
      // Closes the block above, so that a command straight after a 'map' line fails instead of
      // joining an event of the previous map.
      body = nullptr;
    } else if (statement.Accept("event")) {
      body = BeginBlock(statement, scope, false);
    } else if (statement.Accept("arrival")) {
      body = BeginBlock(statement, scope, true);
    } else if (statement.Accept("macro")) {
      body = BeginMacro(statement);
    } else if (body) {
      body->push_back(std::move(statement));
    } else {
      Fail(statement.where, "expected 'event NAME' before the first command");
    }
  }
}

std::vector<Tokens>* ScriptCompiler::BeginBlock(Tokens& header, const Operands::Scope& scope, bool isArrival) {
  if (isArrival && !scope.map) Fail(header.where, "whose arrival is this? Write 'map NAME' above it");
  const Token name = isArrival ? Token{scope.map->name.text, header.where} : header.Take("the event's name");
  header.ExpectEnd();
  if (isArrival) {
    content_.names.Define("arrival for map", name, 0);
  } else {
    // The script's name keeps equal event names apart: 'event greet' in inn.ev becomes
    // "inn.greet".
    content_.names.Define("event", {scope.script + "." + name.text, name.where}, 0);
  }
  return &blocks_.emplace_back(Block{name, scope, isArrival}).statements;
}

std::vector<Tokens>* ScriptCompiler::BeginMacro(Tokens& header) {
  const Token name = header.Take("the macro's name");
  const auto [entry, isNew] = macros_.try_emplace(name.text);
  // CompileStatement looks for macros before commands, so a macro with a command's name would hide
  // that command everywhere.
  if (!isNew || FindCommand(name.text)) Fail(name.where, "there is already a command '{}'", name.text);
  while (!header.AtEnd()) entry->second.parameters.push_back(header.Take("a parameter"));
  return &entry->second.statements;
}

void ScriptCompiler::Compile() {
  for (const Block& block : blocks_) CompileBlock(block);
  for (const MapSource& map : content_.maps) {
    // The constructor defined this name for each arrival block, so the maps left over are those
    // whose scripts have none.
    if (!content_.names.Has("arrival for map", map.name.text)) WriteDefaultArrival(content_, map);
  }
}

void ScriptCompiler::CompileBlock(const Block& block) {
  Eventer& out = block.isArrival ? BeginArrival(content_, *block.scope.map)
                                 : content_.files["ev_" + block.scope.script].Add(block.name);
  // A block starts out as able to fall through, so an empty one fails below as well; it has no
  // last statement, hence the name's place in that error.
  progress_ = {};
  for (const Tokens& statement : block.statements) CompileStatement(statement, block, out, 0);
  if (progress_.canFallThrough) {
    Fail(block.statements.empty() ? block.name.where : block.statements.back().where,
         "'{}' can run off its end; close it with finish, change, return or a jump", block.name.text);
  }
  if (block.isArrival && !progress_.showsField) {
    Fail(block.name.where, "an arrival must run map_ready, or the display and the pad stay hidden");
  }
}

// Takes its own copy of the statement because reading uses up the tokens, while the block must
// stay as it was read.
void ScriptCompiler::CompileStatement(Tokens statement, const Block& block, Eventer& out, int depth) {
  out.where = statement.where;
  const Token head = statement.Take("a command");
  if (head.text.ends_with(':')) {
    out.PlaceLabel({head.text.substr(0, head.text.size() - 1), head.where});
    // A jump may land on a label, so what follows can be reached even after a finish. A label at
    // the very end of a block therefore fails.
    progress_.canFallThrough = true;
  } else if (head.text == "ask") {
    Operands(content_, block.scope, statement, out).WriteAsk();
    progress_.canFallThrough = false;
  } else if (const auto macro = macros_.find(head.text); macro != macros_.end()) {
    // A block's statements have depth 0, so 16 expansions may nest and a call inside the sixteenth
    // fails. This is what stops a macro that calls itself.
    if (depth == MaxMacroDepth) Fail(head.where, "macro '{}' never stops expanding", head.text);
    for (const Tokens& inner : Expand(macro->second, statement)) CompileStatement(inner, block, out, depth + 1);
  } else {
    CompileCommand(head, statement, block, out);
  }
  // Catches whatever is left over: words after a label, too many arguments to a macro, or too many
  // operands.
  statement.ExpectEnd();
}

void ScriptCompiler::CompileCommand(const Token& mnemonic, Tokens& statement, const Block& block, Eventer& out) {
  const Command* command = FindCommand(mnemonic.text);
  if (!command) Fail(mnemonic.where, "there is no command called '{}'", mnemonic.text);
  if (block.isArrival && (mnemonic.text == "wait_for" || mnemonic.text.starts_with("gather"))) {
    Fail(mnemonic.where, "an arrival cannot wait for a walk; stage the scene from a trigger");
  }
  out.Short(command->number);
  for (const std::string& operand : Split(command->operands, ' ')) {
    // "count=1" splits into the kind "count" and the default "1". Without "=" there is one part,
    // and the operand must be given. Defaults apply only once the statement has run out, so
    // operands can be left out from the end but not from the middle.
    const std::vector<std::string> kindAndDefault = Split(operand, '=');
    Tokens fallback(kindAndDefault.back(), statement.where);
    const bool isLeftOut = kindAndDefault.size() > 1 && statement.AtEnd();
    Operands(content_, block.scope, isLeftOut ? fallback : statement, out).Write(kindAndDefault.front());
  }
  // Each command overwrites this, so at the end of the block it tells about the last one.
  progress_.canFallThrough = !NeverFallsThrough(mnemonic.text, statement);
  progress_.showsField |= mnemonic.text == "map_ready";
}

std::vector<Tokens> ScriptCompiler::Expand(const Macro& macro, Tokens& call) const {
  std::map<std::string, Token> arguments;
  for (const Token& parameter : macro.parameters) arguments["$" + parameter.text] = call.Take(parameter.text);
  std::vector<Tokens> statements = macro.statements;
  for (Tokens& statement : statements) {
    // Errors in the expanded statements point to the call, not to the macro's body.
    statement.where = call.where;
    for (Token& token : statement.all) {
      if (token.isQuoted) continue;
      // Only a whole unquoted token is replaced: $who is, but "$who" in quotes or $who2 is not.
      // Arguments of a nested call are filled in here too, before that call is expanded.
      token = arguments.contains(token.text) ? arguments.at(token.text) : Token{token.text, call.where};
    }
  }
  return statements;
}

}  // namespace vellmoor::pack
