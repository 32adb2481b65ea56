<?php

// What the check on real code and the benchmark share: styles, scripts and a way to run kmptr.

declare(strict_types=1);

const DEFAULT_STYLE = [
    '-space-after-if', '-space-after-switch', '-space-after-while', '-space-before-start-angle-bracket',
    '-space-after-end-angle-bracket', '-extra-padding-for-case-statement', '-one-true-brace-function-declaration',
    '-glue-amperscore', '-glue-arrow', '-change-shell-comment-to-double-slashes-comment',
    '-force-large-php-code-tag', '-force-true-false-null-contant-lowercase', '-optimize-eol',
    '-rewrite-only-documentation-comment',
];
const ALIGNMENT = ['-align-equal-statements', '-align-equal-statements-to-fixed-pos'];
const STYLES = [
    'default' => DEFAULT_STYLE,
    'none' => [],
    'all' => [
        ...DEFAULT_STYLE, ...ALIGNMENT, '-space-after-start-bracket', '-space-before-end-bracket',
        '-indent-with-tab', '-remove-comments', '-one-true-brace',
    ],
    'aligned' => [...DEFAULT_STYLE, ...ALIGNMENT],
    'uncommented' => [...DEFAULT_STYLE, '-remove-comments'],
];

/** The PHP files below a folder, by name. Throws when there are none. */
function findScripts(string $folder): array
{
    $files = [];
    foreach (new RecursiveIteratorIterator(new RecursiveDirectoryIterator($folder)) as $name => $file) {
        if ($file->getExtension() === 'php' && $file->isFile() && !$file->isLink()) {
            $files[] = $name;
        }
    }
    sort($files);
    return $files ?: throw new RuntimeException("no scripts in $folder");
}

/** What the command writes to standard output. Throws unless it exits with 0. */
function outputOf(array $command): string
{
    $process = proc_open($command, [1 => ['pipe', 'w']], $pipes);
    $output = stream_get_contents($pipes[1]);
    return proc_close($process) === 0 ? $output : throw new RuntimeException("$command[0] failed: $output");
}

/** The script so that it ends in PHP code, at the start of a line; null for one that ends in data. */
function leftOpen(string $script): ?string
{
    $inPhp = false;
    foreach (PhpToken::tokenize($script) as $token) {
        if ($token->is(T_HALT_COMPILER)) {
            return null;
        }
        $inPhp = !$token->is([T_INLINE_HTML, T_CLOSE_TAG]);
    }
    return $script . ($inPhp ? "\n" : "<?php\n");
}
