<?php

// php bench.php KMPTR REAL_CODE WORK_FOLDER
// Measures whole processes side by side, and prints each ratio next to its target.

declare(strict_types=1);

require __DIR__ . '/../tests/realcode/Common.php';

const REPETITIONS = 200_000;

// what it is => [start, the piece that is repeated, end, a piece that is repeated behind that]
const HOSTILE_INPUTS = [
    'empty lines' => ['', "\n", ''],
    'line comments' => ['', "// c\n", ''],
    'labels without a colon' => ["switch (\$a) {\n", "case 1;\n", '}'],
    'assignment lines' => ['', "\$a = 1;\n", ''],
    'closing brackets' => ['', ')]}', ''],
    'nested "{$a[' => ['', '"{$a[', '0', ']}"'],
    'nested and unclosed "{$a[' => ['', '"{$a[', ''],
    'unclosed "{$a[' => ['', '"{$a[";', ''],
    'unclosed heredocs' => ['', "<<<A\n{\$a", ''],
    'tags in one comment' => ['/**', "\n * @param int \$a b", "\n */"],
    'path segments in a link' => ['/** @link http://a.b', '/c', ' d */'],
];

/** The seconds of each command's fastest run, which other work on the machine disturbs least. */
function timesOf(int $runs, array ...$commands): array
{
    $lines = array_map(fn (array $command) => implode(' ', array_map('escapeshellarg', $command)), $commands);
    outputOf(['sh', '-c', '"$@" 2>/dev/null', 'sh', 'hyperfine', '--shell=none', '--warmup=2', "--runs=$runs",
        '--export-json=times.json', ...$lines]);
    return array_column(json_decode(file_get_contents('times.json'), true)['results'], 'min');
}

function report(string $work, float $ratio, string $target, string $details): void
{
    printf("%-46s %5.2f   %-12s %s\n", $work, $ratio, $target, $details);
}

function reportTimes(string $work, string $target, float $own, float $other, string $details = ''): void
{
    report($work, $own / $other, $target, sprintf('%.2f ms / %.2f ms%s', $own * 1000, $other * 1000, $details));
}

function joined(array $files, int $size): string
{
    $script = '';
    for ($i = 0; strlen($script) < $size; ++$i) {
        $open = leftOpen(file_get_contents($files[$i]));
        $script .= $open === null ? '' : "$open?>";
    }
    return $script;
}

function measureRealCode(array $kmptr, array $files): void
{
    file_put_contents('large.php', joined($files, 10_000_000));
    $lexer = ['php', '-n', '-r', 'echo php_strip_whitespace($argv[1]);', 'large.php'];
    reportTimes('10 MB script / PHP only lexing it', 'at most 0.5', ...timesOf(20, [...$kmptr, 'large.php'], $lexer));

    usort($files, fn (string $a, string $b) => abs(filesize($a) - 3000) <=> abs(filesize($b) - 3000));
    reportTimes('3 KB script / cat', 'at most 1.5', ...timesOf(1000, [...$kmptr, $files[0]], ['cat', $files[0]]));

    outputOf(['time', '--format=%M', '--output=memory.txt', ...$kmptr, 'large.php']);
    [$peak, $size] = [(int) file_get_contents('memory.txt') * 1024, filesize('large.php')];
    report('peak memory / size of the 10 MB script', $peak / $size, 'at most 8', sprintf('%.1f MB', $peak / 1e6));
}

function hostileScript(int $count, string $start, string $piece, string $end, string $tail = ''): string
{
    return "<?php\n$start" . str_repeat($piece, $count) . $end . str_repeat($tail, $count);
}

/**
 * Reports the style in which each input scales worst. The stack is too small for any recursion over the
 * input. There is no indentation: with it, the output for ever more open braces is itself quadratic.
 */
function measureHostileInputs(string $kmptr): void
{
    foreach (HOSTILE_INPUTS as $name => $pieces) {
        file_put_contents('once.php', hostileScript(REPETITIONS, ...$pieces));
        file_put_contents('twice.php', hostileScript(2 * REPETITIONS, ...$pieces));
        $results = [];
        foreach (STYLES as $style => $switches) {
            $command = ['prlimit', '--stack=262144', $kmptr, ...$switches, '--padding-char-count', '0'];
            [$twice, $once] = timesOf(7, [...$command, 'twice.php'], [...$command, 'once.php']);
            $results[] = [$twice / $once, $twice, $once, ", style $style"];
        }
        reportTimes("$name, twice / once", 'about 2', ...array_slice(max($results), 1));
    }
}

[, $kmptr, $realCode, $workFolder] = $argv;
is_dir($workFolder) || mkdir($workFolder);
chdir($workFolder);

printf("%-46s %5s   %s\n", 'work', 'ratio', 'target');
measureRealCode([$kmptr, ...DEFAULT_STYLE], findScripts($realCode));
measureHostileInputs($kmptr);
