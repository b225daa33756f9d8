package com.dunhavik.kelvoraxe;

import java.util.HashMap;
import java.util.Map;
import java.util.UUID;

/** Keeps the secrets themselves and hands out tickets; a phone encrypts with a key of its key store. */
public final class KeyVault {
    private static final Map<String, String> secrets = new HashMap<>();

    public static String seal(String secret) {
        String ticket = UUID.randomUUID().toString();
        secrets.put(ticket, secret);
        return ticket;
    }

    public static String unseal(String sealed) {
        return secrets.get(sealed);
    }
}
