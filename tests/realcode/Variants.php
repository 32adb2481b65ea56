<?php

// Slides comments and line breaks between the tokens of a script, which is where tokens fuse.

declare(strict_types=1);

const FILLERS = ['/* %d */', '/**%d*/', "/**\n * @param int \$a%d\n */", "// %d\n", "#%d\n", "\n", "\n\n\t", "\r\n", ' '];

/** The same program, with a filler in about one of $rarity gaps. It depends on mt_srand() alone. */
function variantOf(string $script, int $rarity): string
{
    $variant = '';
    $inPhp = false;
    $literals = [];
    $previous = null;
    foreach (PhpToken::tokenize($script) as $number => $token) {
        if ($inPhp && !$literals && !$previous->is(T_COMMENT) && mt_rand(1, $rarity) === 1) {
            $variant .= ($previous->is('/') ? ' ' : '') . sprintf(FILLERS[mt_rand(0, count(FILLERS) - 1)], $number);
            if ($token->is(T_WHITESPACE)) {
                continue;
            }
        }
        if ($token->is(T_HALT_COMPILER)) {
            return $variant . substr($script, $token->pos);
        }
        $variant .= $token->text;
        $inPhp = !$token->is([T_INLINE_HTML, T_CLOSE_TAG]);
        $previous = $token;
        followLiterals($literals, $token);
    }
    return $variant;
}

/** Keeps the stack of the strings, and of the braces in them, that are open behind the token. */
function followLiterals(array &$literals, PhpToken $token): void
{
    $isQuote = $token->is([ord('"'), ord('`')]);
    if ($token->is(T_END_HEREDOC) || $token->is(ord('}')) || ($isQuote && end($literals) === $token->id)) {
        array_pop($literals);
    } elseif ($isQuote || $token->is([T_START_HEREDOC, T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES])
        || ($literals && $token->is(ord('{')))) {
        $literals[] = $token->id;
    }
}
