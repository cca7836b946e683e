// The static Java calls over real JNI. A JVM that loads the library installs them.
#include "engine/java.h"

#include <jni.h>

namespace tindrel {
namespace {

// One look-up and its call. Every local reference made on the way ends with it: the engine's thread may never
// return to Java, which would otherwise free them.
class StaticCall final
{
public:
    StaticCall(JavaVM& vm, const JavaCall& call)
    {
        // An exception that a host method threw stays pending for the Java caller, and any call now would abort.
        if (vm.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK || env_->ExceptionCheck())
            return;
        framed_ = env_->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK;
        ready_ = framed_ && look_up(call) && convert_arguments(call);
        if (!ready_)
            env_->ExceptionClear();
    }

    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    ~StaticCall()
    {
        if (framed_)
            env_->PopLocalFrame(nullptr);
    }

    void tell() const
    {
        if (!ready_)
            return;
        env_->CallStaticVoidMethodA(class_, method_, arguments_.data());
        // A checking JVM insists on the question, whatever is done with the answer.
        env_->ExceptionCheck();
    }

    std::optional<bool> ask_flag() const
    {
        if (!ready_)
            return std::nullopt;
        const jboolean answer = env_->CallStaticBooleanMethodA(class_, method_, arguments_.data());
        return env_->ExceptionCheck() ? std::nullopt : std::optional(answer != JNI_FALSE);
    }

    std::optional<std::string> ask_text() const
    {
        if (!ready_)
            return std::nullopt;
        const auto answer = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, arguments_.data()));
        if (env_->ExceptionCheck())
            return std::nullopt;
        if (!answer)
            return "";
        std::string text(env_->GetStringUTFLength(answer), '\0');
        env_->GetStringUTFRegion(answer, 0, env_->GetStringLength(answer), text.data());
        return env_->ExceptionCheck() ? std::nullopt : std::optional(text);
    }

private:
    bool look_up(const JavaCall& call)
    {
        class_ = env_->FindClass(call.class_path);
        method_ = class_ ? env_->GetStaticMethodID(class_, call.method, call.signature) : nullptr;
        return method_ != nullptr;
    }

    bool convert_arguments(const JavaCall& call)
    {
        for (const auto& argument : call.arguments) {
            jvalue& value = arguments_.emplace_back();
            if (const int* number = std::get_if<int>(&argument)) {
                value.i = *number;
                continue;
            }
            value.l = env_->NewStringUTF(std::get<std::string>(argument).c_str());
            if (!value.l)
                return false;
        }
        return true;
    }

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jvalue> arguments_;
    bool framed_ = false;
    bool ready_ = false;
};

class JniJava final : public Java
{
public:
    explicit JniJava(JavaVM& vm) : vm_(vm) {}

    void tell(const JavaCall& call) override { StaticCall(vm_, call).tell(); }
    std::optional<std::string> ask_text(const JavaCall& call) override { return StaticCall(vm_, call).ask_text(); }
    std::optional<bool> ask_flag(const JavaCall& call) override { return StaticCall(vm_, call).ask_flag(); }

private:
    JavaVM& vm_;
};

} // namespace
} // namespace tindrel

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    static tindrel::JniJava side(*vm);
    tindrel::set_java(&side);
    return JNI_VERSION_1_6;
}
