#!/usr/bin/env python3
"""Groups the ThreadSanitizer reports of a ctest log by the pair of stacks.

    bash tools/sanitize.sh tsan -R '^tst_' 2>&1 | tee tsan.log
    python3 tools/sanitize/tsan-groups.py tsan.log [-v]

A report's key is its kind and, for each of its first two stacks (the access
and the previous one), the first frame in the program's sources; the groups
are listed with how often they came and from which tests, the most frequent
first. -v prints one report of each group in full.
"""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRAME = re.compile(r'\s*#\d+ (.*?) (\S+?):(\d+)(?::\d+)? \(')
TEST = re.compile(r'Test +#\d+: (\S+)')


def source_of(path):
    """The path inside the repository, or None for a frame of Qt, the system or the runtime."""
    if path.startswith('../') and 'libsanitizer' not in path:
        return re.sub(r'^(\.\./)+', '', path)
    if path.startswith(ROOT + '/') and '/build' not in path[len(ROOT):]:
        return path[len(ROOT) + 1:]
    return None


def frame_key(line):
    m = FRAME.match(line)
    if not m:
        return None
    source = source_of(m.group(2))
    if source is None:
        return None
    return '%s %s:%s' % (re.sub(r'\(.*', '', m.group(1)), source, m.group(3))


def main():
    args = [a for a in sys.argv[1:] if a != '-v']
    verbose = '-v' in sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    groups = collections.OrderedDict()
    test, report = None, None
    with open(args[0], errors='replace') as log:
        for line in log:
            line = line.rstrip('\n')
            m = TEST.search(line)
            if m and report is None:
                test = m.group(1)
            if 'WARNING: ThreadSanitizer:' in line:
                kind = line.split('ThreadSanitizer:', 1)[1].split('(')[0].strip()
                report = {'kind': kind, 'stacks': [], 'text': [line]}
                continue
            if report is None:
                continue
            report['text'].append(line)
            if re.match(r'\s+\S.* (by|at) ', line) and not line.lstrip().startswith('#'):
                report['stacks'].append([])
            elif line.lstrip().startswith('#') and report['stacks']:
                report['stacks'][-1].append(line)
            if line.startswith('SUMMARY: ThreadSanitizer'):
                keys = []
                for stack in report['stacks'][:2]:
                    found = [k for k in map(frame_key, stack) if k]
                    keys.append(found[0] if found else '(no frame of the program)')
                group = groups.setdefault((report['kind'],) + tuple(keys),
                                          {'tests': collections.Counter(), 'text': report['text']})
                group['tests'][test] += 1
                report = None
    ordered = sorted(groups.items(), key=lambda item: -sum(item[1]['tests'].values()))
    for number, (key, group) in enumerate(ordered, 1):
        print('== %d. %s, %d report(s)' % (number, key[0], sum(group['tests'].values())))
        for frame in key[1:]:
            print('   ', frame)
        print('    tests:', ', '.join(sorted(t or '?' for t in group['tests'])))
        if verbose:
            print('\n'.join('      ' + l for l in group['text']))
    if not groups:
        print('no ThreadSanitizer report')


if __name__ == '__main__':
    main()
