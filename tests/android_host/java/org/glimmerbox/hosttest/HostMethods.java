// HostMethods: what a host class offers the game, read by reflection: its public static methods
// as "name signature" lines with JNI signatures, the native ones (which the game must answer)
// apart from the others (which the game may call).
package org.glimmerbox.hosttest;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

public final class HostMethods {
    public static String[] publicStatics(Class<?> type, boolean natives) {
        List<String> found = new ArrayList<>();
        for (Method method : type.getDeclaredMethods()) {
            int modifiers = method.getModifiers();
            if (method.isSynthetic() || !Modifier.isPublic(modifiers) || !Modifier.isStatic(modifiers)
                    || Modifier.isNative(modifiers) != natives) {
                continue;
            }
            StringBuilder signature = new StringBuilder("(");
            for (Class<?> parameter : method.getParameterTypes()) {
                signature.append(descriptor(parameter));
            }
            signature.append(')').append(descriptor(method.getReturnType()));
            found.add(method.getName() + " " + signature);
        }
        return found.toArray(new String[0]);
    }

    private static String descriptor(Class<?> type) {
        if (type.isArray()) {
            return "[" + descriptor(type.getComponentType());
        }
        if (!type.isPrimitive()) {
            return "L" + type.getName().replace('.', '/') + ";";
        }
        if (type == void.class) {
            return "V";
        }
        if (type == boolean.class) {
            return "Z";
        }
        if (type == long.class) {
            return "J";
        }
        return String.valueOf(Character.toUpperCase(type.getName().charAt(0)));
    }

    private HostMethods() {
    }
}
