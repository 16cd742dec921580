# The steps of scripts/test.sh (sourced by it): each step runs whatever the
# ones before it came to, so one failure hides the state of no later preset;
# each is reported as it ends, all of them once more at the end, and the run
# fails at the end if any failed.
#
# A step is a command or a function: krok "NAME" COMMAND [ARGS...]. It runs
# in a subshell of its own with errexit on, so its first failing command ends
# it; what it leaves behind is undone there by sprzataj_kroku, when the
# sourcing script defines one, on the way out of the step.

g_kroki=()     # each step's line of the summary
g_nieudane=0   # how many steps failed

czas() {
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

krok() {
    local nazwa=$1 poczatek=$SECONDS kod=0
    shift
    printf '\n==== %s\n' "$nazwa"
    # errexit must hold inside the step: a step called in an `if` or after
    # `||` would run with it off, on past its failures.
    set +e
    (
        set -e
        if declare -F sprzataj_kroku >/dev/null; then
            trap sprzataj_kroku EXIT
        fi
        "$@"
    )
    kod=$?
    set -e
    local ile
    ile=$(czas $((SECONDS - poczatek)))
    if [ $kod -eq 0 ]; then
        printf '==== %s: done in %s\n' "$nazwa" "$ile"
        g_kroki+=("passed  $nazwa ($ile)")
    else
        printf '==== %s: FAILED (exit status %d) after %s\n' "$nazwa" $kod "$ile" >&2
        g_kroki+=("FAILED  $nazwa (exit status $kod, after $ile)")
        g_nieudane=$((g_nieudane + 1))
    fi
}

# Every step's outcome, in order; returns 1 when any failed.
podsumuj_kroki() {
    local linia
    printf '\n==== %d steps in %s\n' ${#g_kroki[@]} "$(czas "$1")"
    for linia in "${g_kroki[@]}"; do
        printf '  %s\n' "$linia"
    done
    if [ $g_nieudane -gt 0 ]; then
        printf '==== %d of %d steps FAILED\n' $g_nieudane ${#g_kroki[@]} >&2
        return 1
    fi
    printf '==== all steps passed\n'
}
