# SPDX-License-Identifier: GPL-3.0-or-later
# Waits for what a test observes, never for a fixed time. Sourced by the tests, after they
# define fail.

# How long a wait allows: a start-up or an exit takes well under a second on an idle
# machine, but many times that on two cores busy with a build beside the tests.
WAIT_SECONDS=60

# Runs the check "${@:2}" until it holds, for up to $1 seconds; false if it never does.
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1  # paces the tries
    done
}

# Runs the check "$@" until it holds, for up to WAIT_SECONDS, and fails with the message $1
# if it never does, followed by what the last try saw when the check left that in SAW.
wait_until() {
    local message=$1
    shift
    SAW=""
    within "$WAIT_SECONDS" "$@" || fail "$message${SAW:+: $SAW}"
}

# Whether the output of the command "${@:2}" is $1, or is not.
output_is() { SAW=$("${@:2}"); [ "$SAW" = "$1" ]; }
output_differs() { SAW=$("${@:2}"); [ "$SAW" != "$1" ]; }

# Does the action $2 (a command line) until the check "${@:3}" holds, giving each try two
# seconds to show, and fails with the message $1 after WAIT_SECONDS. The program drops input
# that comes while a sound or a pause holds it, so such input is given again; only for
# actions that do no harm when one of them was merely slow to show.
repeat_until() {
    local message=$1
    shift
    wait_until "$message" acted "$@"
}
acted() {
    eval "$1"
    shift
    within 2 "$@"
}
