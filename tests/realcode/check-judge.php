<?php

// Hands the judge damaged results, each of which it must refuse, and harmless ones, which it must accept.

declare(strict_types=1);

require __DIR__ . '/Judge.php';

// what it is about => [script, result, whether that is damage]
const CASES = [
    'an operator pulled apart' => ['$a <<= 2;', '$a << = 2;', true],
    'words fused' => ['return/* c */1;', '/* c */return1;', true],
    'code swallowed by a comment' => ["\$a = 1 // c\n+ 2;", '$a = 1 // c + 2;', true],
    'a blank in a string' => ['"{$a["x-y"]}";', '"{$a["x - y"]}";', true],
    'an attribute made a comment' => ['#[Pure]', '// [Pure]', true],
    'a name in lower case' => ['A::NULL;', 'A::null;', true],
    'a line break added to HTML' => ['?>x', "?>x\n", true],
    'a lost end' => ['f(); g();', 'f();', true],
    'a comment word cut' => ['/** @var My_Class */', '/** @var My _Class */', true],
    'a comment word lost' => ['/** @link https://a.b */', '/** @link */', true],
    'comments in another order' => ['/* a */ /* b */', '/* b */ /* a */', true],
    'the text of a task lost' => ['// @todo -p1 fix', '// @todo -p1', true],
    'layout, casts and constants' => ['if(( int )$a)f(NULL);', "if ((int)\$a)\n    f(null);", false],
    'markers and tags' => ["#a\n/** @see function f */", "// a\n/**\n * \n * @see f()\n */", false],
];

$wrong = [];
foreach (CASES as $about => [$script, $result, $isDamage]) {
    if ((findDamage("<?php $script", "<?php $result", true) !== null) !== $isDamage) {
        $wrong[] = $about;
    }
}
if (findDrift("<?php\n    " . LAST_STATEMENT . "\n") === null) {
    $wrong[] = 'an indented last statement';
}
echo $wrong ? 'judged wrongly: ' . implode(', ', $wrong) . "\n" : "the judge tells damage from layout\n";
exit($wrong ? 1 : 0);
