#pragma once

#include <jni.h>

#include "engine/host/Host.h"

namespace engine {

/// A host that is the static methods of one Java class. It may be called from any thread, and a missing class or
/// method, a method that throws and a null answer are all harmless.
class JniHost final : public Host {
public:
    /// To be built in `JNI_OnLoad`: only there does a lookup see the application's own classes. The class stays
    /// referenced for as long as the library is loaded.
    JniHost(JavaVM* vm, const char* className);

    void call(const char* method) override;
    void call(const char* method, int argument) override;
    void call(const char* method, const char* argument) override;
    std::string askText(const char* method) override;

private:
    template <class Invoke>
    void withMethod(const char* name, const char* signature, Invoke invoke);

    JavaVM* vm_;
    jclass class_ = nullptr;
};

/// The characters of a Java string; empty for null.
std::string toString(JNIEnv* env, jstring text);

}  // namespace engine
