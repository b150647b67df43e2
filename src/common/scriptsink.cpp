/*
 * Starts with no current sink; TScriptTarget sets it and restores it.
 */
#include "common/scriptsink.h"

TScriptSink* ScriptFile = nullptr;
