package com.tindrel.app;

import hosttest.Record;

/** Stands for the host's connectivity class. */
public final class Connectivity {
    static boolean isConnectedToInternet() { return "YES".equals(Record.call("Connectivity.isConnectedToInternet")); }
}
