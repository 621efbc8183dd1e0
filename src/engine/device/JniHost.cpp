/*
 * Joins C++ and Java through JNI in both directions. Calls out open a Visit, which bounds the
 * local references and turns a pending Java exception into an Error; calls in reach Post on any
 * Java thread and go through the mailbox. The constructor registers Post before it hands Java the
 * mailbox's address, and the destructor takes that address back. The stored JNIEnv belongs to the
 * thread that built the host, so calls out must be made there.
 */
#include "engine/device/JniHost.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace nox {
namespace {

constexpr const char* BRIDGE_CLASS = "nox/NativeBridge";
constexpr jint PERMISSION_GRANTED = 0;
constexpr jint PERMISSION_REQUEST_CODE = 0;

// Text crosses as 16-bit units: JNI's own "UTF" functions garble emoji and zero bytes.
JavaText TextOf(JNIEnv* env, jobject object) {
    if (!object)
        return std::nullopt;
    const auto text = static_cast<jstring>(object);
    std::vector<jchar> units(env->GetStringLength(text));
    // An empty string has no units to copy, and data() of an empty vector may be null.
    if (!units.empty())
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return ToUtf8(std::u16string(units.begin(), units.end()));
}

/// One visit to Java. The main thread never returns there, so nothing else would free the local references
/// that a visit makes.
class Visit {
public:
    explicit Visit(JNIEnv* environment) : env(environment) {
        constexpr jint REFERENCES = 32;
        // If the push fails this throws, and as the destructor does not run for an unfinished
        // object, there is no pop without a push.
        Checked(env->PushLocalFrame(REFERENCES));
    }
    // Frees the local references made since the push, so a jobject must not be used after its
    // Visit. What has to last longer needs a global reference, as in JniClass.
    ~Visit() { env->PopLocalFrame(nullptr); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// Throws the pending Java exception, if there is one.
    void Check() const {
        if (!env->ExceptionCheck())
            return;
        const jthrowable thrown = env->ExceptionOccurred();
        // This must come before the lookups below: JNI forbids most calls, GetMethodID and
        // CallObjectMethod among them, while an exception is pending.
        env->ExceptionClear();
        const jmethodID toString =
            env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        const jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
        // toString may throw in its turn, and TextOf must not run with that pending.
        env->ExceptionClear();
        throw Error(TextOf(env, text).value_or("a Java exception without a message"));
    }

    // The argument is evaluated first, so the JNI call is over by the time its exception is looked
    // for. Wrap a call in this before its result is used.
    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

    jclass Class(const char* name) const { return Checked(env->FindClass(name)); }

    jmethodID StaticMethod(jclass owner, const char* name, const char* signature) const {
        return Checked(env->GetStaticMethodID(owner, name, signature));
    }

    jmethodID Method(jobject object, const char* name, const char* signature) const {
        return Checked(env->GetMethodID(env->GetObjectClass(object), name, signature));
    }

    /// Calls a public method without parameters, whatever class it is declared to answer.
    jobject Get(jobject object, const char* name) const {
        // GetMethodID would need the exact return type in the signature, so the method is found by
        // name through Java reflection instead. The class object is itself a Java object, which is
        // why getMethod can be looked up on it; the null passed to it stands for an empty
        // parameter list.
        const jclass owner = env->GetObjectClass(object);
        const jmethodID find =
            Method(owner, "getMethod", "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
        const jobject method = Checked(env->CallObjectMethod(owner, find, Text(name), nullptr));
        return Checked(env->CallObjectMethod(object, env->FromReflectedMethod(method)));
    }

    jstring Text(const JavaText& text) const {
        // A missing text becomes Java's null, which stays distinct from an empty string.
        if (!text)
            return nullptr;
        const std::u16string units = ToUtf16(*text);
        return Checked(
            env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    }

    jobject Activity() const {
        const jclass bridge = Class(BRIDGE_CLASS);
        const jfieldID field = Checked(env->GetStaticFieldID(bridge, "activity", "Ljava/lang/Object;"));
        const jobject activity = env->GetStaticObjectField(bridge, field);
        if (!activity)
            throw Error("the Java host has not set NativeBridge.activity");
        return activity;
    }

    /// Tells the bridge where messages go; null drops them.
    void Connect(const Mailbox* mailbox) const {
        const jclass bridge = Class(BRIDGE_CLASS);
        // The pointer crosses as a Java long, and Post gets it back as its mailbox argument.
        env->CallStaticVoidMethod(bridge, StaticMethod(bridge, "connect", "(J)V"),
                                  reinterpret_cast<jlong>(mailbox));
        Check();
    }

    JNIEnv* const env;
};

class JniClass : public JavaClass {
public:
    JniClass(JNIEnv* env, const std::string& name) : _env(env) {
        const Visit visit(env);
        // FindClass gives a local reference that would end with the visit, so a global one is kept
        // until the destructor deletes it.
        _class = static_cast<jclass>(env->NewGlobalRef(visit.Class(name.c_str())));
    }
    ~JniClass() override { _env->DeleteGlobalRef(_class); }
    JniClass(const JniClass&) = delete;
    JniClass& operator=(const JniClass&) = delete;

    void Call(const std::string& method, const JavaArguments& arguments) override {
        const Visit visit(_env);
        Invoke(visit, &JNIEnv::CallStaticVoidMethodA, "V", method, arguments);
        visit.Check();
    }

    JavaText CallForText(const std::string& method, const JavaArguments& arguments) override {
        const Visit visit(_env);
        // The characters are copied out before the visit ends and frees the Java string.
        return TextOf(
            _env, visit.Checked(Invoke(visit, &JNIEnv::CallStaticObjectMethodA, STRING, method, arguments)));
    }

    bool CallForFlag(const std::string& method, const JavaArguments& arguments) override {
        const Visit visit(_env);
        return visit.Checked(Invoke(visit, &JNIEnv::CallStaticBooleanMethodA, "Z", method, arguments));
    }

private:
    static constexpr const char* STRING = "Ljava/lang/String;";

    // Builds the signature from the number of arguments, as each is a String: two of them with "Z"
    // give (Ljava/lang/String;Ljava/lang/String;)Z. The result is not yet checked for an
    // exception, so the caller must do that through the same visit, which also holds the argument
    // strings.
    template <class Result>
    Result Invoke(const Visit& visit, Result (JNIEnv::*call)(jclass, jmethodID, const jvalue*),
                  const char* resultType, const std::string& method, const JavaArguments& arguments) const {
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const JavaText& argument : arguments) {
            signature += STRING;
            values.push_back({.l = visit.Text(argument)});
        }
        signature.append(")").append(resultType);
        // The JNI calls ending in A take an array of jvalue, so the number of arguments can be
        // settled at run time.
        return (_env->*call)(_class, visit.StaticMethod(_class, method.c_str(), signature.c_str()),
                             values.data());
    }

    JNIEnv* _env;
    jclass _class = nullptr;
};

/// `NativeBridge.post`, on any thread. The bridge's lock keeps the mailbox from ending meanwhile.
void JNICALL Post(JNIEnv* env, jclass, jlong mailbox, jstring object, jstring method, jstring text) {
    Guarded([&] {
        // A null from Java reads as an empty text.
        const auto read = [env](jstring part) { return TextOf(env, part).value_or(""); };
        const HostMessage message{read(object), read(method), read(text)};
        // The lambda carries its own copy of the texts, since the jstrings are valid only until
        // this native call returns.
        reinterpret_cast<const Mailbox*>(mailbox)->Post([message] { message.Deliver(); });
    });
}

} // namespace

JniHost::JniHost(JavaVM* machine) {
    // GetEnv only answers for a thread that is attached already; it attaches none itself.
    if (machine->GetEnv(reinterpret_cast<void**>(&_env), JNI_VERSION_1_6) != JNI_OK)
        throw Error("the main thread is not attached to the Java machine");
    // Arrays and not literals, because JNI headers may declare these fields as plain char
    // pointers. The signature has to match Post's parameters after the environment and the class:
    // a long and three Strings.
    char name[] = "post";
    char signature[] = "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod post{name, signature, reinterpret_cast<void*>(&Post)};
    const Visit visit(_env);
    visit.Checked(_env->RegisterNatives(visit.Class(BRIDGE_CLASS), &post, 1));
    visit.Connect(&_mailbox);
}

JniHost::~JniHost() {
    // Members are destroyed after this body, so the mailbox still exists while Java is told to let
    // go of it.
    Guarded([this] { Visit(_env).Connect(nullptr); });
}

std::unique_ptr<JavaClass> JniHost::FindClass(const std::string& name) {
    return std::make_unique<JniClass>(_env, name);
}

JavaText JniHost::LaunchExtra(const std::string& name) {
    const Visit visit(_env);
    const jobject intent = visit.Get(visit.Activity(), "getIntent");
    // Method asks for the object's class, so a null intent has to leave here.
    if (!intent)
        return std::nullopt;
    const jmethodID read = visit.Method(intent, "getStringExtra", "(Ljava/lang/String;)Ljava/lang/String;");
    // A missing extra comes back as null and so as nullopt.
    return TextOf(_env, visit.Checked(_env->CallObjectMethod(intent, read, visit.Text(name))));
}

bool JniHost::HasPermission(const std::string& permission) {
    const Visit visit(_env);
    const jobject activity = visit.Activity();
    const jmethodID check = visit.Method(activity, "checkSelfPermission", "(Ljava/lang/String;)I");
    // The exception check comes before the comparison, because the result of a call that threw
    // means nothing and could be 0, the value for granted.
    return visit.Checked(_env->CallIntMethod(activity, check, visit.Text(permission))) == PERMISSION_GRANTED;
}

void JniHost::RequestPermission(const std::string& permission) {
    const Visit visit(_env);
    const jobject activity = visit.Activity();
    const jmethodID request = visit.Method(activity, "requestPermissions", "([Ljava/lang/String;I)V");
    // The last argument is the initial value of each element, so the array of one is filled
    // without a separate store.
    const jobject list =
        visit.Checked(_env->NewObjectArray(1, visit.Class("java/lang/String"), visit.Text(permission)));
    _env->CallVoidMethod(activity, request, list, PERMISSION_REQUEST_CODE);
    visit.Check();
}

} // namespace nox
