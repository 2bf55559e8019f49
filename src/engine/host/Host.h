#pragma once

#include <string>

namespace engine {

/// The program that the game runs in, called by method name. A method that it lacks does nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual void call(const char* method) = 0;
    virtual void call(const char* method, int argument) = 0;
    virtual void call(const char* method, const char* argument) = 0;

    /// Calls a method that answers with a text. Empty when there is no answer.
    virtual std::string askText(const char* method) = 0;
};

}  // namespace engine
