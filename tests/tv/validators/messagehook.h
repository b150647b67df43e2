// Captures what validators report through validatorMessageHook.
#pragma once
#include <string>
#include <vector>

#include "tv/validators/validator.h"

// Installs a recorder as validatorMessageHook for its lifetime and restores the previous hook
// afterwards. The lists are static, so the plain function pointer can reach them, and each new
// capture clears them.
class MessageCapture {
public:
    MessageCapture() : saved(validatorMessageHook)
    {
        messages().clear();
        options().clear();
        validatorMessageHook = &record;
    }
    ~MessageCapture() { validatorMessageHook = saved; }

    static std::vector<std::string>& messages()
    {
        static std::vector<std::string> list;
        return list;
    }
    static std::vector<ushort>& options()
    {
        static std::vector<ushort> list;
        return list;
    }

private:
    ushort (*saved)(const std::string&, ushort);
    static ushort record(const std::string& text, ushort opts)
    {
        messages().push_back(text);
        options().push_back(opts);
        // Returning 0 stands in for the reply of a closed message box.
        return 0;
    }
};
