package hosttest;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Hears every call that reaches the stand-in classes, and answers it. */
public final class Record {
    static final List<String> calls = new ArrayList<>();
    /** Every text that was handed over, either way. */
    static final List<WeakReference<String>> texts = new ArrayList<>();
    static String answer = "YES";
    static Runnable onCall = () -> {};

    public static String call(String method, Object... arguments) {
        String line = method;
        for (Object argument : arguments) {
            line += " " + argument;
            if (argument instanceof String text)
                texts.add(new WeakReference<>(text));
        }
        calls.add(line);
        onCall.run();
        String copy = answer == null ? null : new String(answer);
        texts.add(new WeakReference<>(copy));
        return copy;
    }
}
