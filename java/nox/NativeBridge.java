package nox;

/** Where an app's Java side meets nox. Compile it with the host classes. */
public final class NativeBridge {
    /** The current activity, which the host keeps up to date. */
    public static volatile Object activity;

    private static long mailbox;

    private NativeBridge() {}

    /**
     * Calls a method of a scene object's components, on the main thread, in the next frame. Any thread may
     * call it. A null text arrives as an empty one, and while no game is running the message is dropped.
     */
    public static synchronized void sendMessage(String object, String method, String text) {
        if (mailbox != 0)
            post(mailbox, object, method, text);
    }

    /** Called by nox when a game starts, and with 0 when it ends. */
    private static synchronized void connect(long address) {
        mailbox = address;
    }

    private static native void post(long mailbox, String object, String method, String text);
}
