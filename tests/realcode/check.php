<?php

// php check.php KMPTR STYLE FOLDER
// Formats every script below the folder, and variants of a sample of them, and lets PHP judge the results.

declare(strict_types=1);

require __DIR__ . '/Judge.php';
require __DIR__ . '/Variants.php';

const SEED = 20261226;
const SAMPLE_STEP = 4;
const SYNTAX_VARIANTS = 300;

/** Each script, by a name to report it under. */
function scripts(string $folder): Generator
{
    mt_srand(SEED);
    foreach (findScripts($folder) as $number => $file) {
        yield from withVariants($file, $number % SAMPLE_STEP === 0 ? 1 : 0);
    }
    yield from withVariants(__DIR__ . '/syntax.php', SYNTAX_VARIANTS);
}

function withVariants(string $file, int $count): Generator
{
    $script = file_get_contents($file);
    yield $file => $script;
    for ($number = 1; $number <= $count; ++$number) {
        $variant = variantOf($script, mt_rand(1, 8));
        if ($damage = findDamage($script, $variant, false)) {
            throw new LogicException("variant $number of $file is another program: $damage");
        }
        yield "$file, variant $number" => $variant;
    }
}

/** The formatted text of each script, under its key. A shell starts the processes: forking PHP is slow. */
function formatAll(array $command, array $scripts): array
{
    $folder = trim(outputOf(['mktemp', '--directory']));
    try {
        foreach (array_values($scripts) as $number => $script) {
            file_put_contents("$folder/$number.php", $script);
        }
        outputOf(['sh', '-ec', 'for file in "$0"/*.php; do "$@" "$file" >"$file.out"; done', $folder, ...$command]);
        $results = array_map(fn (int $number) => file_get_contents("$folder/$number.php.out"), range(0, $number));
        return array_combine(array_keys($scripts), $results);
    } finally {
        outputOf(['rm', '-r', $folder]);
    }
}

[, $kmptr, $style, $folder] = $argv;
$command = [$kmptr, ...STYLES[$style]];
$scripts = iterator_to_array(scripts($folder));

$faults = [];
foreach (formatAll($command, $scripts) as $name => $formatted) {
    $faults[$name] = findDamage($scripts[$name], $formatted, !in_array('-remove-comments', $command));
}
if (in_array('-optimize-eol', $command)) {
    foreach (formatAll($command, array_filter(array_map('withLastStatement', $scripts))) as $name => $formatted) {
        $faults[$name] ??= findDrift($formatted);
    }
}

$faults = array_filter($faults);
foreach ($faults as $name => $fault) {
    echo "$name: $fault\n";
}
printf("style %s: %d of %d scripts with a fault\n", $style, count($faults), count($scripts));
exit($faults ? 1 : 0);
