#!/usr/bin/perl
# Reads a screen as `tmux capture-pane -e -p` prints it and writes one line per
# cell: the character and its colours and attributes. The foreground and
# boldness of a blank cell do not show, so they are left out: a program may
# write blanks in any foreground.
use strict;
use warnings;
binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

# The attributes carry on from one line to the next.
my %s = (fg => 'default', bg => 'default', flags => '');
my $row = 0;
while (my $line = <STDIN>) {
    chomp $line;
    my $col = 0;
    while (length $line) {
        if ($line =~ s/^\e\[([0-9;:]*)m//) {
            my @p = split /;/, ($1 eq '' ? '0' : $1);
            while (@p) {
                my $n = shift @p;
                $n = 0 if $n eq '';
                if ($n == 0) { %s = (fg => 'default', bg => 'default', flags => '') }
                elsif ($n == 38 || $n == 48) {
                    my $kind = shift @p // '';
                    my $v = $kind eq '5' ? 'c' . (shift @p // '') : 'rgb' . join(',', splice(@p, 0, 3));
                    $s{$n == 38 ? 'fg' : 'bg'} = $v;
                }
                elsif ($n == 39) { $s{fg} = 'default' }
                elsif ($n == 49) { $s{bg} = 'default' }
                elsif (($n >= 30 && $n <= 37) || ($n >= 90 && $n <= 97)) { $s{fg} = "s$n" }
                elsif (($n >= 40 && $n <= 47) || ($n >= 100 && $n <= 107)) { $s{bg} = "s$n" }
                elsif ($n >= 1 && $n <= 9) { $s{flags} .= $n unless index($s{flags}, $n) >= 0 }
                elsif ($n >= 21 && $n <= 29) {
                    my $off = $n == 22 ? '12' : $n - 20;
                    $s{flags} =~ s/[$off]//g;
                }
            }
            next;
        }
        $line =~ s/^(.)//s;
        my $ch = $1;
        my $flags = join '', sort split //, $s{flags};
        if ($ch eq ' ') {
            $flags =~ s/1//g;
            print "$row,$col ' ' bg=$s{bg} $flags\n";
        } else {
            print "$row,$col '$ch' fg=$s{fg} bg=$s{bg} $flags\n";
        }
        ++$col;
    }
    ++$row;
}
