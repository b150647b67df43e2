// Work done from the command line without opening the screen:
//
//   talvex --script DESIGN [-o OUT] [--lang pascal|cpp]
//   talvex --source1|--source2 DESIGN [-o OUT] [--lang pascal|cpp]
//   talvex --resource DESIGN [-o OUT] [--lang pascal|cpp] [--key KEY]
//   talvex --from-script SCRIPT [-o OUT]
//
// Each batch command is one row of the command table in batch.cpp; they
// share the options -o (the output file) and --lang (the target language,
// else the configuration's). Success prints nothing and gives exit code 0;
// a failure prints one line on standard error and gives 1 (2 for a wrong
// command line), and leaves no output file behind. The source and resource
// commands run the configured conversion program: its error log goes to
// standard error and its exit code is the command's.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// True for a batch command ("--script", "--source1", "--source2", "--resource", "--from-script") or
// one of their options ("-o", "--lang", "--lang=...", "--key").
bool IsBatchArgument(const std::string& arg);

// Runs the batch command the parameters name; returns the exit code. Error
// lines go to Err.
int RunBatchCommand(const std::vector<std::string>& args, std::FILE* err = stderr);

// The lines of the usage text that describe the batch commands.
const char* BatchUsage();
