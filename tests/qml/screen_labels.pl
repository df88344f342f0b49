#!/usr/bin/perl
# Prints the labels of the head unit's screens, one a line as "en<TAB>text" or "zh<TAB>text":
# every string literal of the first argument of a unit.tr(...) call in the QML files given is an
# English piece of a label, every one of its second argument a Chinese piece. The tour test uses
# them to find labels of the other language on a screenshot.
#   screen_labels.pl FILE.qml...
use strict;
use warnings;
use utf8;
binmode STDOUT, ':encoding(UTF-8)';

for my $file (@ARGV) {
    open(my $in, '<:encoding(UTF-8)', $file) or die "$file: $!\n";
    local $/;
    my $text = <$in>;
    close $in;
    while ($text =~ /\bunit\.tr\(/g) {
        my $pos = pos($text);
        my ($depth, $arg, @args, $string) = (1, '', ());
        # The call's two arguments, split at the comma outside brackets and strings.
        while ($pos < length($text) && $depth > 0) {
            my $c = substr($text, $pos++, 1);
            if ($c eq '"') {
                my $end = $pos;
                $end++ while $end < length($text) && substr($text, $end, 1) ne '"';
                $arg .= substr($text, $pos - 1, $end - $pos + 2);
                $pos = $end + 1;
                next;
            }
            $depth++ if $c =~ /[(\[{]/;
            $depth-- if $c =~ /[)\]}]/;
            if (($c eq ',' && $depth == 1) || $depth == 0) {
                push @args, $arg;
                $arg = '';
                next;
            }
            $arg .= $c;
        }
        next unless @args >= 2;
        for my $i (0, 1) {
            while ($args[$i] =~ /"([^"]*)"/g) {
                my $piece = $1;
                $piece =~ s/^\s+|\s+$//g;
                print(($i == 0 ? "en" : "zh"), "\t$piece\n") if length $piece;
            }
        }
    }
}
