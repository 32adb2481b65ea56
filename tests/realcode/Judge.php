<?php

// Compares a script with its formatted text, by PHP's own lexer and by nothing of the formatter's.

declare(strict_types=1);

require __DIR__ . '/Common.php';

const CASTS = [T_ARRAY_CAST, T_BOOL_CAST, T_DOUBLE_CAST, T_INT_CAST, T_OBJECT_CAST, T_STRING_CAST, T_UNSET_CAST];
const LAST_STATEMENT = 'the_last_statement();';

/** Behind these tokens, "true", "false" and "null" are names whose case may matter. */
const BEFORE_NAMES = [T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR, T_DOUBLE_COLON, T_CONST, T_FUNCTION, T_AS];

/** The tokens other than white space and comments, in one spelling where PHP allows several. */
function codeTokens(string $script): array
{
    $tokens = array_values(array_filter(
        PhpToken::tokenize($script),
        fn (PhpToken $token) => !$token->is([T_WHITESPACE, T_COMMENT, T_DOC_COMMENT])
    ));
    return array_map(fn (int $i) => match (true) {
        $tokens[$i]->is(T_OPEN_TAG) => '<?php',
        $tokens[$i]->is(CASTS), $tokens[$i]->is(T_YIELD_FROM) => preg_replace('/\s+/', '', $tokens[$i]->text),
        isConstant($tokens, $i) => strtolower($tokens[$i]->text),
        default => $tokens[$i]->text,
    }, array_keys($tokens));
}

function isConstant(array $tokens, int $i): bool
{
    if (!$tokens[$i]->is(T_STRING) || !in_array(strtolower($tokens[$i]->text), ['true', 'false', 'null'])) {
        return false;
    }
    [$before, $after] = [$tokens[$i - 1], ($tokens[$i + 1] ?? null)?->text];
    $isNamedArgument = $before->is(['(', ',']) && $after === ':';
    $isEnumCase = $before->is(T_CASE) && $after === ';';
    return !$before->is(BEFORE_NAMES) && $after !== '=' && !$isNamedArgument && !$isEnumCase;
}

/** The words of all comments, without markers and without what the formatter normalises on purpose. */
function commentWords(string $script): array
{
    $words = [];
    foreach (PhpToken::tokenize($script) as $token) {
        if ($token->is([T_COMMENT, T_DOC_COMMENT])) {
            $text = normaliseTags(preg_replace(['~^(?://|#|/\*(.*)\*/$)~s', '/(?<!\S)\*+/'], ['$1', ''], $token->text));
            array_push($words, ...preg_split('/[\x00- ]+/', $text, flags: PREG_SPLIT_NO_EMPTY));
        }
    }
    return $words;
}

function normaliseTags(string $text): string
{
    $taskSwitch = '-(?:[ocpsd$](?:\w\S*|"(?:\\\\.|[^"\\\\])*")?)?';
    return preg_replace_callback_array([
        "/@(?i:todo|done)\\s+\\K(?:[ \\t]*$taskSwitch)+/" => fn () => '',
        '/@see\s+\Kfunction ([\w-]+)(?=\s*(?:@|$))/i' => fn (array $match) => "$match[1]()",
        '/@version\b|@access\s+\w+/i' => fn (array $match) => strtolower($match[0]),
    ], $text);
}

function firstDifference(string $what, array $expected, array $actual): ?string
{
    if ($expected === $actual) {
        return null;
    }
    for ($i = 0; ($expected[$i] ?? null) === ($actual[$i] ?? null); ++$i);
    $around = fn (array $items) => substr(implode(' ', array_slice($items, max($i - 3, 0), 7)), 0, 200);
    return "$what $i differs: «{$around($expected)}» became «{$around($actual)}»";
}

/** What the formatter did wrong, or null. */
function findDamage(string $script, string $formatted, bool $keepsComments): ?string
{
    return firstDifference('token', codeTokens($script), codeTokens($formatted))
        ?? ($keepsComments ? firstDifference('comment word', commentWords($script), commentWords($formatted)) : null);
}

/** The script with LAST_STATEMENT on a line behind it; null for a script that ends in data. */
function withLastStatement(string $script): ?string
{
    $open = leftOpen($script);
    return $open === null ? null : $open . LAST_STATEMENT;
}

/** What is wrong with the indentation of a formatted result of withLastStatement(), or null. */
function findDrift(string $formatted): ?string
{
    return str_ends_with($formatted, "\n" . LAST_STATEMENT . "\n") ? null : 'the last statement is not in column 1';
}
