/*
 * Reaches static Java methods by name and signature. The calls go through withMethod, which opens
 * a JavaScope, looks the method up and runs the given lambda only if both worked. Closing the
 * scope clears a pending exception, frees the local references and undoes an attachment that the
 * scope made.
 */
#include "engine/host/JniHost.h"

namespace engine {
namespace {

#ifdef __ANDROID__
using AttachedEnv = JNIEnv**;
#else
using AttachedEnv = void**;
#endif

/// This thread's way into Java for the length of one call. It leaves no exception pending and no local reference.
class JavaScope {
public:
    // Only a thread that Java does not know yet is attached, and only such a one is detached
    // again; a Java thread keeps its own attachment.
    explicit JavaScope(JavaVM* vm) : vm_(vm) {
        if (vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) == JNI_EDETACHED) {
            didAttach_ = vm_->AttachCurrentThread(reinterpret_cast<AttachedEnv>(&env_), nullptr) == JNI_OK;
        }
        hasFrame_ = env_ && env_->PushLocalFrame(kLocalReferences) == JNI_OK;
    }

    ~JavaScope() {
        // Left pending, the exception would be thrown as soon as control returns to Java.
        if (env_) env_->ExceptionClear();
        if (hasFrame_) env_->PopLocalFrame(nullptr);
        // Detaching comes last, as env_ is not valid after it.
        if (didAttach_) vm_->DetachCurrentThread();
    }

    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    /// Null when Java cannot be reached.
    JNIEnv* env() const { return hasFrame_ ? env_ : nullptr; }

private:
    static constexpr int kLocalReferences = 4;

    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool didAttach_ = false;
    bool hasFrame_ = false;
};

}  // namespace

JniHost::JniHost(JavaVM* vm, const char* className) : vm_(vm) {
    const JavaScope java(vm_);
    if (!java.env()) return;
    // The reference from FindClass ends with the scope's frame; the global one serves later calls
    // on other threads too.
    if (jclass found = java.env()->FindClass(className)) class_ = static_cast<jclass>(java.env()->NewGlobalRef(found));
}

template <class Invoke>
void JniHost::withMethod(const char* name, const char* signature, Invoke invoke) {
    const JavaScope java(vm_);
    if (!class_ || !java.env()) return;
    // A failed lookup leaves a Java error pending, which the scope clears.
    if (jmethodID method = java.env()->GetStaticMethodID(class_, name, signature)) invoke(java.env(), method);
}

void JniHost::call(const char* method) {
    withMethod(method, "()V", [&](JNIEnv* env, jmethodID id) { env->CallStaticVoidMethod(class_, id); });
}

void JniHost::call(const char* method, int argument) {
    withMethod(method, "(I)V", [&](JNIEnv* env, jmethodID id) { env->CallStaticVoidMethod(class_, id, argument); });
}

void JniHost::call(const char* method, const char* argument) {
    withMethod(method, "(Ljava/lang/String;)V", [&](JNIEnv* env, jmethodID id) {
        if (jstring text = env->NewStringUTF(argument)) env->CallStaticVoidMethod(class_, id, text);
    });
}

std::string JniHost::askText(const char* method) {
    std::string answer;
    withMethod(method, "()Ljava/lang/String;", [&](JNIEnv* env, jmethodID id) {
        jobject text = env->CallStaticObjectMethod(class_, id);
        // After a throw there is no usable result, and string functions may not be called while
        // the exception is pending.
        if (!env->ExceptionCheck()) answer = toString(env, static_cast<jstring>(text));
    });
    return answer;
}

std::string toString(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace engine
