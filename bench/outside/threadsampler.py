#!/usr/bin/env python3
"""What a program's threads did, sampled by a timer from /proc.

    threadsampler.py record PID OUT [--interval-ms 5]
        every interval, for each thread of PID: its name, the time it ran and
        the time it waited for a core (/proc/PID/task/TID/schedstat), and its
        state; written to OUT until PID ends (or Ctrl-C)
    threadsampler.py window OUT FROM_MS LENGTH_MS
        from such a record, what each thread did between FROM_MS and
        FROM_MS + LENGTH_MS (CLOCK_MONOTONIC, as outside_bench's
        OUTSIDE_BENCH_SLOW_HOVER lines give the moves): ran, waited for a
        core, or neither (blocked or asleep)

A long answer of the window is one of three: its main thread ran (then perf
record -k CLOCK_MONOTONIC -t PID tells what ran), it waited for a core (the
program's other threads or other programs took them), or it slept on
something (a lock, the display server).
"""
import os
import sys
import time


def monotonic_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0


def read_threads(pid):
    rows = {}
    base = '/proc/%d/task' % pid
    for tid in os.listdir(base):
        try:
            with open('%s/%s/schedstat' % (base, tid)) as f:
                ran, waited, _ = f.read().split()
            with open('%s/%s/stat' % (base, tid)) as f:
                stat = f.read()
            name = stat[stat.index('(') + 1:stat.rindex(')')]
            state = stat[stat.rindex(')') + 2]
            rows[int(tid)] = (name, int(ran), int(waited), state)
        except (OSError, ValueError):
            continue
    return rows


def record(pid, out, interval_ms):
    with open(out, 'w') as f:
        previous = {}
        while os.path.exists('/proc/%d' % pid):
            now = monotonic_ms()
            try:
                rows = read_threads(pid)
            except OSError:
                break
            for tid, (name, ran, waited, state) in rows.items():
                before = previous.get(tid)
                if before is None or before[1] != ran or before[2] != waited or tid == pid:
                    f.write('%.1f %d %s %d %d %s\n' % (now, tid, name.replace(' ', '_'), ran, waited, state))
            previous = rows
            time.sleep(max(0.0, interval_ms / 1000.0 - (monotonic_ms() - now) / 1000.0))


def window(out, start, length):
    end = start + length
    first = {}
    last = {}
    states = {}
    names = {}
    with open(out) as f:
        for line in f:
            at, tid, name, ran, waited, state = line.split()
            at = float(at)
            tid = int(tid)
            names[tid] = name
            if at <= start:
                first[tid] = (at, int(ran), int(waited))
            elif at <= end + 10:
                last[tid] = (at, int(ran), int(waited))
                states.setdefault(tid, []).append(state)
    main = min(names) if names else None
    print('window %.0f..%.0f ms' % (start, end))
    rows = []
    for tid, (at, ran, waited) in last.items():
        at0, ran0, waited0 = first.get(tid, (start, ran, waited))
        rows.append(((ran - ran0) / 1e6, (waited - waited0) / 1e6, tid))
    rows.sort(reverse=True)
    for ran, waited, tid in rows[:12]:
        mark = ' (main)' if tid == main else ''
        print('  %-20s %7d%s ran %6.1f ms, waited for a core %6.1f ms, states %s' % (
            names[tid], tid, mark, ran, waited, ''.join(states.get(tid, []))[:40]))


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == 'record':
        interval = 5
        if '--interval-ms' in sys.argv:
            interval = float(sys.argv[sys.argv.index('--interval-ms') + 1])
        record(int(sys.argv[2]), sys.argv[3], interval)
    elif len(sys.argv) == 5 and sys.argv[1] == 'window':
        window(sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
