<?php

// Valid PHP that the real applications have little of. It is only ever formatted, never run.

namespace App\Switch\If;

use A\{Case\B, function c, const NULL_D};
use function Else\While\f;

#[Attribute(Attribute::TARGET_CLASS), Pure]
enum Keyword: string implements \Stringable
{
    case NULL = 'null';
    case Default = 'default';
    case If = 'if';
    const TRUE = self::NULL, FALSE = 1;

    public function &switch(#[Sensitive] int|null $a = NULL, A&B ...$rest): ?static
    {
        return match (TRUE) {
            $a?->else?->NULL, self::If => f(default: 1, NULL: 2, if: \TRUE),
            default => $this->case(...),
        };
    }
}

enum Plain
{
    case NULL;
    case Else;
    case Switch;
}

trait Aliases
{
    use Other {
        first as protected switch;
        second as else;
    }
}

$a <<= 2 ** -$b; $a >>= 1; $a **= 2; $a ??= $b <=> $c ?? $d ?: 0;
$numbers = [1e+3, 1.5E+3, .5e+1, -1e+3, 1e-3, 1.5e3, 0x1e+3, 0xFF, 0b1, 0o7, 1_000.5e+1_0, 1_000., 1. . 2, 3-1];
$été1.= $éTRUE . éNULL . éif(1);
$c = $a / 2 / -$b - -1 + +$a++ + --$b & $c & ~$d;
$d = (int) $a . ( string )$b . f(/* no cast */ OBJECT) . f(
    STRING
);
$e = "{$a["x-y"]} ${b["}"]} {$c->{"d-{$e['"']}"}} \{$f}\\" . `ls {$a["`"]}` . '{$a[' . b"x";
${$a['}']} = ${${'a'}} . $$b . $o->{'a-b'};
$f = <<<'EOT'
    EOTS  +  {$not["code
    EOT . <<<"Ünï"
  {$a[<<<Ünï
    a-b
    Ünï]}  \
  Ünï;
$g = [static fn &(array &$x): int => $x, fn () => yield  from $x];
$h = new class (new \A, ...$b) extends \B {};

if ($a) if ($b) f(); else g();
if ($a)
    switch ($b) {
        case NULL:
        case $c ? 1 : 2: {
            break;
        }
        case 3;
            if ($x = f()) {
                break 1;
            }
        default:
            $y = match ($b) { default => 1 };
    }
else if ($c) switch (match ($d) { default => 1 }) {}
else do f(); while ($a --> 0);
switch ($a):
    case 1:
        switch ($b): endswitch;
endswitch;
for ($i = 0; $i < 3; $i++) goto end;
end: // 50%> of a comment
# a shell comment ?>
<?php if ($a): ?>
    <p><?= $a ?><?=$b = 1?></p>
    <?php if ($b): ?>b<?php elseif ($c): ?>c<?php else: ?>d<?php endif ?>
<?php endif ?><?php
if ($a) echo 1 ?>
<?php
/**
 * @param int|null $a one @ two
 * @param array<int, string> &$b * starred
 * @author A Person <a@example.org>, and more
 * @link https://example.org/a?b=c the text
 * @see function f
 * @TODO -p2 -obob - fix it
 * @access PRIVATE
 * @ORM\Column(type="a") a/*/
$last = 1 ?>text
