<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ArbeitsblattDialog</name>
    <message>
        <source>Arbeitsblatt – Torvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blatt &amp;Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blatt Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt wieder dasselbe Blatt, eine andere ein anderes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu &amp;würfeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine neue Nummer ziehen, für ein neues Blatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ufgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arten von Aufgaben, abwechselnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;ert vorhersagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Wert gibt ein Aufruf zurück?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf&amp;baum ergänzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere Kästchen im Aufrufbaum mit Aufruf und Wert füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe &amp;zählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viele Aufrufe macht eine Berechnung insgesamt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersten &amp;Überlauf finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcher Aufruf gibt als erster einen übergelaufenen Wert zurück?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Definition aus dem Baum finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Definition aus einem Aufrufbaum erschließen; das Blatt zeigt sie dann nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date&amp;i:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei des Arbeitsblatts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;rchsuchen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Blatt und seine Lösung als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AufwandWindow</name>
    <message>
        <source>Aufwand – Torvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rekursion und geschlossene Form der Aufrufzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n &amp;von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diagramm speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Diagramm als PNG oder SVG speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabelle speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle als CSV speichern, jede Zahl mit allen Stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe je n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm der Aufrufe über n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallCounts</name>
    <message>
        <source>%1 für %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>Die Zahl der Aufrufe hängt nur vom Exponenten n ab, nicht von x.</source>
        <translation>The number of calls depends only on the exponent n, not on x.</translation>
    </message>
    <message>
        <source>Fib mit Gedächtnis</source>
        <translation>Fib with memory</translation>
    </message>
    <message>
        <source>Fib mit Akkumulator</source>
        <translation>Fib with accumulator</translation>
    </message>
    <message>
        <source>Fib mit Akkumulator: FibA(n, a, b) = b, falls n ≤ 2, sonst FibA(n − 1, b, a + b); Fib(n) = FibA(n, 1, 1).</source>
        <translation>Fib with accumulator: FibA(n, a, b) = b, if n ≤ 2, otherwise FibA(n − 1, b, a + b); Fib(n) = FibA(n, 1, 1).</translation>
    </message>
    <message>
        <source>ggT hat keine Rekursion in einer Größe n: die Zahl der Aufrufe hängt von m und n zugleich ab. Am meisten Aufrufe für ihre Größe brauchen benachbarte Fibonacci-Zahlen (Satz von Lamé); gezählt wird ggT(F(n + 1), F(n)), bis F(n + 1) nicht mehr in 32 Bit passt. Weil F(n) exponentiell wächst, wachsen die Aufrufe nur mit der Zahl der Stellen von m und n.</source>
        <translation>ggT has no recursion in one size n: the number of calls depends on m and n together. Neighboring Fibonacci numbers need the most calls for their size (Lamé&apos;s theorem); ggT(F(n + 1), F(n)) is counted until F(n + 1) no longer fits in 32 bits. Because F(n) grows exponentially, the calls grow only with the number of digits of m and n.</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Fakultät: NFR(n) = n!</source>
        <translation>Factorial: NFR(n) = n!</translation>
    </message>
    <message>
        <source>Summe: 1 + 2 + … + n</source>
        <translation>Sum: 1 + 2 + … + n</translation>
    </message>
    <message>
        <source>Quadratsumme: 1² + 2² + … + n²</source>
        <translation>Sum of squares: 1² + 2² + … + n²</translation>
    </message>
    <message>
        <source>Fibonacci-Zahlen: Fib(n)</source>
        <translation>Fibonacci numbers: Fib(n)</translation>
    </message>
    <message>
        <source>Potenz: x hoch n</source>
        <translation>Power: x to the n</translation>
    </message>
    <message>
        <source>Größter gemeinsamer Teiler: ggT(m, n)</source>
        <translation>Greatest common divisor: ggT(m, n)</translation>
    </message>
    <message>
        <source>NFR(n) = 1, falls n ≤ 1</source>
        <translation>NFR(n) = 1, if n ≤ 1</translation>
    </message>
    <message>
        <source>NFR(n) = NFR(n − 1) · n, sonst</source>
        <translation>NFR(n) = NFR(n − 1) · n, otherwise</translation>
    </message>
    <message>
        <source>Summe(n) = 1, falls n ≤ 1</source>
        <translation>Summe(n) = 1, if n ≤ 1</translation>
    </message>
    <message>
        <source>Summe(n) = Summe(n − 1) + n, sonst</source>
        <translation>Summe(n) = Summe(n − 1) + n, otherwise</translation>
    </message>
    <message>
        <source>Quadratsumme(n) = 1, falls n ≤ 1</source>
        <translation>Quadratsumme(n) = 1, if n ≤ 1</translation>
    </message>
    <message>
        <source>Quadratsumme(n) = n · n + Quadratsumme(n − 1), sonst</source>
        <translation>Quadratsumme(n) = n · n + Quadratsumme(n − 1), otherwise</translation>
    </message>
    <message>
        <source>Fib(n) = 1, falls n = 1 oder n = 2</source>
        <translation>Fib(n) = 1, if n = 1 or n = 2</translation>
    </message>
    <message>
        <source>Fib(n) = Fib(n − 1) + Fib(n − 2), sonst</source>
        <translation>Fib(n) = Fib(n − 1) + Fib(n − 2), otherwise</translation>
    </message>
    <message>
        <source>Potenz(x, n) = 1, falls n ≤ 0</source>
        <translation>Potenz(x, n) = 1, if n ≤ 0</translation>
    </message>
    <message>
        <source>Potenz(x, n) = Potenz(x, n − 1) · x, sonst</source>
        <translation>Potenz(x, n) = Potenz(x, n − 1) · x, otherwise</translation>
    </message>
    <message>
        <source>ggT(m, n) = ggT(n, m), falls m &lt; n</source>
        <translation>ggT(m, n) = ggT(n, m), if m &lt; n</translation>
    </message>
    <message>
        <source>Fehler „Division by zero“, falls n = 0</source>
        <translation>Error “Division by zero”, if n = 0</translation>
    </message>
    <message>
        <source>ggT(m, n) = n, falls der Rest r von m : n nicht positiv ist (r ≤ 0)</source>
        <translation>ggT(m, n) = n, if the remainder r of m : n is not positive (r ≤ 0)</translation>
    </message>
    <message>
        <source>ggT(m, n) = ggT(n, r), sonst</source>
        <translation>ggT(m, n) = ggT(n, r), otherwise</translation>
    </message>
    <message>
        <source>nicht definiert</source>
        <translation>not defined</translation>
    </message>
</context>
<context>
    <name>Deep</name>
    <message>
        <source>Kein Speicher für den Stapel der Rekursion</source>
        <translation>No memory for the recursion&apos;s stack</translation>
    </message>
    <message>
        <source>Der Rechen-Thread ließ sich nicht starten</source>
        <translation>The computing thread could not be started</translation>
    </message>
    <message>
        <source>Die Rekursionstiefe %1 übersteigt die Grenze von %2 Stufen, die der Stapelspeicher dieses Programms fasst</source>
        <translation>The recursion depth %1 exceeds the limit of %2 levels that this program&apos;s stack memory holds</translation>
    </message>
</context>
<context>
    <name>Exact</name>
    <message>
        <source>unendlich</source>
        <translation>infinite</translation>
    </message>
    <message>
        <source>≈ %1 · 10^%2, %3 Stellen</source>
        <translation>≈ %1 · 10^%2, %3 digits</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Ackermann-Funktion</source>
        <translation>Ackermann function</translation>
    </message>
    <message>
        <source>McCarthys 91-Funktion</source>
        <translation>McCarthy&apos;s 91 function</translation>
    </message>
    <message>
        <source>Binomialkoeffizient</source>
        <translation>Binomial coefficient</translation>
    </message>
    <message>
        <source>Türme von Hanoi: Anzahl der Züge</source>
        <translation>Towers of Hanoi: number of moves</translation>
    </message>
    <message>
        <source>Gerade und ungerade (wechselseitig)</source>
        <translation>Even and odd (mutual)</translation>
    </message>
    <message>
        <source>ggT durch Subtraktion</source>
        <translation>ggT by subtraction</translation>
    </message>
    <message>
        <source>Collatz-Schritte bis 1</source>
        <translation>Collatz steps to 1</translation>
    </message>
    <message>
        <source>Schnelle Potenz</source>
        <translation>Fast power</translation>
    </message>
    <message>
        <source>Quersumme</source>
        <translation>Digit sum</translation>
    </message>
    <message>
        <source>Fibonacci-Zahlen</source>
        <translation>Fibonacci numbers</translation>
    </message>
    <message>
        <source>Eine lange Kette: 1 + 2 + … + n</source>
        <translation>A long chain: 1 + 2 + … + n</translation>
    </message>
    <message>
        <source>Türme von Hanoi: die Züge</source>
        <translation>Towers of Hanoi: the moves</translation>
    </message>
    <message>
        <source>Koch-Kurve</source>
        <translation>Koch curve</translation>
    </message>
    <message>
        <source>Kochsche Schneeflocke</source>
        <translation>Koch snowflake</translation>
    </message>
    <message>
        <source>Sierpinski-Dreieck</source>
        <translation>Sierpinski triangle</translation>
    </message>
    <message>
        <source>Baum</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Drachenkurve</source>
        <translation>Dragon curve</translation>
    </message>
    <message>
        <source>Hilbert-Kurve</source>
        <translation>Hilbert curve</translation>
    </message>
</context>
<context>
    <name>Interpreter</name>
    <message>
        <source>Die Bedingung ergibt %1, keinen Wahrheitswert</source>
        <translation>The condition gives %1, not a truth value</translation>
    </message>
    <message>
        <source>Kein Fall trifft zu</source>
        <translation>No case applies</translation>
    </message>
    <message>
        <source>Die Zahl %1 passt nicht in %2 Bit</source>
        <translation>The number %1 does not fit in %2 bits</translation>
    </message>
    <message>
        <source>Dezimalzahlen nur beim exakten Rechnen, nicht in %1 Bit</source>
        <translation>Decimal numbers only with exact arithmetic, not in %1 bits</translation>
    </message>
    <message>
        <source>„dann“ zählt Zahlen zusammen, nicht „%1“</source>
        <translation>“dann” adds up numbers, not “%1”</translation>
    </message>
    <message>
        <source>„nicht“ verlangt einen Wahrheitswert</source>
        <translation>“nicht” needs a truth value</translation>
    </message>
    <message>
        <source>„%1“ verlangt Zahlen</source>
        <translation>“%1” needs numbers</translation>
    </message>
    <message>
        <source>„%1“ verlangt Wahrheitswerte</source>
        <translation>“%1” needs truth values</translation>
    </message>
    <message>
        <source>„ziehe“ verlangt Stäbe von 1 bis 8, nicht „%1“</source>
        <translation>“ziehe” needs pegs from 1 to 8, not “%1”</translation>
    </message>
    <message>
        <source>„%1“ verlangt eine Zahl, nicht „%2“</source>
        <translation>“%1” needs a number, not “%2”</translation>
    </message>
    <message>
        <source>Die Zahl ist für eine Zeichnung zu groß</source>
        <translation>The number is too large for a drawing</translation>
    </message>
    <message>
        <source>Zahl zu groß (über %1 Binärstellen)</source>
        <translation>Number too large (over %1 binary digits)</translation>
    </message>
    <message>
        <source>„%1“ vergleicht eine Zahl mit einem Wahrheitswert</source>
        <translation>“%1” compares a number with a truth value</translation>
    </message>
    <message>
        <source>„%1“ verlangt Zahlen, nicht „%2“</source>
        <translation>“%1” needs numbers, not “%2”</translation>
    </message>
    <message>
        <source>Division durch null</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>„/“ gibt Brüche: nur beim exakten Rechnen, nicht in %1 Bit</source>
        <translation>“/” gives fractions: only with exact arithmetic, not in %1 bits</translation>
    </message>
    <message>
        <source>negativer Exponent</source>
        <translation>negative exponent</translation>
    </message>
    <message>
        <source>Der Exponent muss ganz sein</source>
        <translation>The exponent must be a whole number</translation>
    </message>
    <message>
        <source>„%1“ verlangt ganze Zahlen</source>
        <translation>“%1” needs whole numbers</translation>
    </message>
    <message>
        <source> → … (%1 Aufrufe)</source>
        <translation> → … (%1 calls)</translation>
    </message>
    <message>
        <source>Das Argument %1 für „%2“ passt nicht in %3 Bit</source>
        <translation>The argument %1 for “%2” does not fit in %3 bits</translation>
    </message>
    <message>
        <source>Das Argument für „%1“ ist zu groß</source>
        <translation>The argument for “%1” is too large</translation>
    </message>
    <message>
        <source>Abgebrochen bei %1</source>
        <translation>Stopped at %1</translation>
    </message>
    <message>
        <source>Speichergrenze von %1 MiB erreicht: abgebrochen bei %2</source>
        <translation>Memory limit of %1 MiB reached: stopped at %2</translation>
    </message>
    <message>
        <source>Tiefe %1 erreicht, ohne dass ein Basisfall kam: abgebrochen bei %2</source>
        <translation>Depth %1 reached without a base case: stopped at %2</translation>
    </message>
    <message>
        <source>Mehr als %1 verschiedene Aufrufe: abgebrochen bei %2</source>
        <translation>More than %1 different calls: stopped at %2</translation>
    </message>
    <message>
        <source>Endet nie: %1 – derselbe Aufruf wiederholt sich ohne Ende</source>
        <translation>Never ends: %1 – the same call repeats without end</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3 in %4</source>
        <translation>Line %1, column %2: %3 in %4</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Lektion (%1 Bytes, höchstens %2)</source>
        <translation>The file is too large for a lesson (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>Die Datei ist keine UTF-8-Textdatei; nicht lesbare Zeichen sind als � gezeigt</source>
        <translation>The file is not a UTF-8 text file; unreadable characters are shown as �</translation>
    </message>
    <message>
        <source>„rechne mit 32 Bit“, „rechne mit 64 Bit“ oder „rechne exakt“ erwartet</source>
        <translation>“rechne mit 32 Bit”, “rechne mit 64 Bit” or “rechne exakt” expected</translation>
    </message>
    <message>
        <source>Die Rechenart steht schon weiter oben</source>
        <translation>The kind of arithmetic is already given further up</translation>
    </message>
    <message>
        <source>„zeige %1“: %2</source>
        <translation>“zeige %1”: %2</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>„)“ erwartet</source>
        <translation>“)” expected</translation>
    </message>
    <message>
        <source>„(“ erwartet</source>
        <translation>“(” expected</translation>
    </message>
    <message>
        <source>Ausdruck erwartet</source>
        <translation>expression expected</translation>
    </message>
    <message>
        <source>Exponent erwartet</source>
        <translation>exponent expected</translation>
    </message>
    <message>
        <source>Ausdruck oder Aktion erwartet (ziehe, vor, drehe, hebe, senke)</source>
        <translation>expression or action expected (ziehe, vor, drehe, hebe, senke)</translation>
    </message>
    <message>
        <source>„=“ erwartet</source>
        <translation>“=” expected</translation>
    </message>
    <message>
        <source>Zeilenende, „falls“, „sonst“ oder „;“ erwartet</source>
        <translation>end of line, “falls”, “sonst” or “;” expected</translation>
    </message>
    <message>
        <source>Definition erwartet, etwa „f(n) = …“</source>
        <translation>definition expected, such as “f(n) = …”</translation>
    </message>
    <message>
        <source>Aufruf erwartet, etwa „f(3)“</source>
        <translation>call expected, such as “f(3)”</translation>
    </message>
    <message>
        <source>ganze Zahl erwartet</source>
        <translation>whole number expected</translation>
    </message>
    <message>
        <source>Ausdruck zu tief geschachtelt</source>
        <translation>expression nested too deeply</translation>
    </message>
    <message>
        <source>Zahl zu lang</source>
        <translation>number too long</translation>
    </message>
    <message>
        <source>Dieser Fall wird nie erreicht: der Fall davor hat keine Bedingung</source>
        <translation>This case is never reached: the case before it has no condition</translation>
    </message>
    <message>
        <source>Parameter „%1“ steht zweimal da</source>
        <translation>parameter “%1” appears twice</translation>
    </message>
    <message>
        <source>1 Argument</source>
        <translation>1 argument</translation>
    </message>
    <message>
        <source>%1 Argumente</source>
        <translation>%1 arguments</translation>
    </message>
    <message>
        <source>„%1“ ist eine Funktion: Aufruf mit %1(…)</source>
        <translation>“%1” is a function: call it with %1(…)</translation>
    </message>
    <message>
        <source>unbekannter Name „%1“</source>
        <translation>unknown name “%1”</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>unknown function “%1”</translation>
    </message>
    <message>
        <source>„%1“ erwartet %2, nicht %3</source>
        <translation>“%1” expects %2, not %3</translation>
    </message>
    <message>
        <source>„abs“ erwartet 1 Argument</source>
        <translation>“abs” expects 1 argument</translation>
    </message>
    <message>
        <source>„%1“ erwartet mindestens 2 Argumente</source>
        <translation>“%1” expects at least 2 arguments</translation>
    </message>
    <message>
        <source>„%1“ erwartet %2 (von, nach), nicht %3</source>
        <translation>“%1” expects %2 (from, to), not %3</translation>
    </message>
    <message>
        <source>„%1“ erwartet %2 (Länge), nicht %3</source>
        <translation>“%1” expects %2 (length), not %3</translation>
    </message>
    <message>
        <source>„%1“ erwartet %2 (Winkel), nicht %3</source>
        <translation>“%1” expects %2 (angle), not %3</translation>
    </message>
    <message>
        <source>Ein Text zieht entweder Scheiben (ziehe) oder zeichnet (vor, drehe, hebe, senke), nicht beides</source>
        <translation>A text either moves discs (ziehe) or draws (vor, drehe, hebe, senke), not both</translation>
    </message>
    <message>
        <source>Keine Definition: schreiben Sie etwa „f(n) = 1 falls n = 0; n · f(n − 1) sonst“</source>
        <translation>No definition: write, for example, “f(n) = 1 falls n = 0; n · f(n − 1) sonst”</translation>
    </message>
    <message>
        <source>„%1“ ist schon in Zeile %2 definiert</source>
        <translation>“%1” is already defined in line %2</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>, gefunden: Textende</source>
        <translation>, found: end of text</translation>
    </message>
    <message>
        <source>, gefunden: Zeilenende</source>
        <translation>, found: end of line</translation>
    </message>
    <message>
        <source>, gefunden: „%1“</source>
        <translation>, found: “%1”</translation>
    </message>
    <message>
        <source>Text zu lang (höchstens %1 KiB)</source>
        <translation>text too long (at most %1 KiB)</translation>
    </message>
    <message>
        <source>kein gültiger UTF-8-Text</source>
        <translation>not valid UTF-8 text</translation>
    </message>
    <message>
        <source>Klammern zu tief geschachtelt (höchstens %1)</source>
        <translation>parentheses nested too deeply (at most %1)</translation>
    </message>
    <message>
        <source>Aufruf zu lang</source>
        <translation>call too long</translation>
    </message>
</context>
<context>
    <name>OwnCosts</name>
    <message>
        <source>jeder verschiedene Aufruf einmal gerechnet, jeder wiederholte einmal in der Tabelle nachgeschlagen</source>
        <translation>each different call computed once, each repeated one looked up once in the table</translation>
    </message>
    <message>
        <source>%1 mit Gedächtnis</source>
        <translation>%1 with memory</translation>
    </message>
    <message>
        <source>Gezählt wird, was der Interpreter zählt: jeder Aufruf einmal, auch die, deren Bedingung einen Aufruf enthält. Eine geschlossene Form kennt das Programm für eigene Definitionen nicht. n läuft, solange jede Rechnung endet und das Zählen rasch geht.</source>
        <translation>What is counted is what the interpreter counts: every call once, including those whose condition contains a call. For own definitions the program knows no closed form. n runs as long as every computation ends and counting is quick.</translation>
    </message>
</context>
<context>
    <name>PictureModel</name>
    <message>
        <source>Diese Definitionen ziehen keine Scheiben und zeichnen nicht.</source>
        <translation>These definitions neither move discs nor draw.</translation>
    </message>
    <message>
        <source>Ein Bild gibt es nur für einen Aufruf, der endet.</source>
        <translation>There is a picture only for a call that ends.</translation>
    </message>
    <message>
        <source>Zu viele Scheiben für ein Bild (höchstens %1).</source>
        <translation>Too many discs for a picture (at most %1).</translation>
    </message>
</context>
<context>
    <name>Predict</name>
    <message>
        <source>Tippe den Wert ein, den %1 zurückgibt.</source>
        <translation>Type the value that %1 returns.</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl. %2</source>
        <translation>“%1” is not a whole number. %2</translation>
    </message>
    <message>
        <source>Richtig: %1 gibt %2 zurück.</source>
        <translation>Right: %1 returns %2.</translation>
    </message>
    <message>
        <source>Falsch: %1 gibt %2 zurück, nicht %3.</source>
        <translation>Wrong: %1 returns %2, not %3.</translation>
    </message>
</context>
<context>
    <name>Recursions</name>
    <message>
        <source>Die Rekursion endet nie: ggT(%1, %2) und ggT(%2, %1) rufen einander immer wieder auf</source>
        <translation>The recursion never ends: ggT(%1, %2) and ggT(%2, %1) keep calling each other</translation>
    </message>
    <message>
        <source>etwa %1 · 10^%2</source>
        <translation>about %1 · 10^%2</translation>
    </message>
    <message>
        <source>Fib(%1) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert</source>
        <translation>Fib(%1) has no base case: the Fibonacci numbers are defined only from n = 1 on</translation>
    </message>
    <message>
        <source>Fib(%1) bräuchte %2 Aufrufe. So lange rechnet dieses Programm nicht: Fib(n) wird bis n = %3 berechnet</source>
        <translation>Fib(%1) would need %2 calls. This program does not compute that long: Fib(n) is computed up to n = %3</translation>
    </message>
</context>
<context>
    <name>SichtWindow</name>
    <message>
        <source>Torvex – Rekursion sichtbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beispiel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;n =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;x =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweite Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzei&amp;gen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufrufe dieses Beispiels zeigen (Eingabetaste; im Editor Strg+Eingabetaste)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr&amp;oßansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Texte groß, zum Lesen von weit hinten; noch einmal zurück zur normalen Größe (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum &amp;Überlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum ersten Aufruf, dessen Wert übergelaufen ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fib(40) → Fib(39) → Fib(37)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufrufe von oben nach unten, mit → dazwischen; „…“ geht über die ersten Aufrufe hinab. Hier springen Strg+Links und Strg+Rechts von Wort zu Wort; einen Schritt gehen Alt+Z und Alt+V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weg zu einem Aufruf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pringen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mit Gedächtnis daneben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieselbe Rekursion mit einer Tabelle der schon berechneten Werte, im selben Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erst vor&amp;hersagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor jeder Rückkehr erst den Wert tippen, dann zeigt der Schritt ihn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spei&amp;chern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ansicht als PNG, SVG oder PDF (A4) speichern, die sichtbaren Aufrufe als Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsb&amp;latt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt zur gezeigten Definition und seine Lösung als PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ufwand …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie die Zahl der Aufrufe mit n wächst: Formel, Tabelle und Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt der Definition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeder Fall in einer Zeile, die nächste beginnt mit „=“; Bedingungen nach „falls“, der letzte Fall mit „sonst“; Kommentare nach #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei&amp;ngabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufruf, dessen Aufrufe gezeigt werden, etwa ack(2, 3); die Liste hält die vorbereiteten Aufrufe der Lektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmeti&amp;k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exakt mit ganzen Zahlen jeder Größe, oder in 32 oder 64 Bit mit Überlauf wie int und long in Java</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechne …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rechnung abbrechen (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomen: Mausrad oder + und −, 0 zeigt die ganze Breite; verschieben: ziehen oder Pfeiltasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild der Aufrufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türme oder Zeichnung, so weit der Schritt gekommen ist; ein Klick auf einen Strich oder eine Scheibe wählt den Aufruf, der ihn gemacht hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Gedächtnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufbaum mit Gedächtnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenleiste: Definition, Aufrufstapel, Zähler, Gliederung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufstapel (oben der erste Aufruf, unten der aktuelle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufstapel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe bi&amp;sher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe bisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe &amp;insgesamt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufrufe insgesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;rgebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gliederung: die Aufrufe als Liste (Eingabetaste springt hin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gliederung der Aufrufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An&amp;fang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Anfang (Strg+Pos1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Schritt zurück (Strg+Links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen und anhalten (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Schritt vor: ein Aufruf oder eine Rückkehr (Strg+Rechts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Ende (Strg+Ende)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo beim Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was gibt der Aufruf zurück?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhersage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Walk</name>
    <message>
        <source>Gib einen Weg ein, Aufrufe mit → dazwischen, etwa „%1“.</source>
        <translation>Type a way, calls with → between them, such as “%1”.</translation>
    </message>
    <message>
        <source>Der Weg beginnt beim ersten Aufruf, %1.</source>
        <translation>The way begins at the first call, %1.</translation>
    </message>
    <message>
        <source>Dort kommt „%1“ nicht vor.</source>
        <translation>“%1” does not occur there.</translation>
    </message>
    <message>
        <source>%1 ruft nichts mehr auf.</source>
        <translation>%1 makes no more calls.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 ruft „%2“ nicht auf, nur %3.</source>
        <translation>%1 does not call “%2”, only %3.</translation>
    </message>
    <message>
        <source>Nach „…“ fehlt der Aufruf, zu dem der Weg gehen soll.</source>
        <translation>After “…” the call the way should go to is missing.</translation>
    </message>
    <message>
        <source>%1: Abbruch mit „%2“</source>
        <translation>%1: stops with “%2”</translation>
    </message>
    <message>
        <source>„%1“ ist kein Aufruf wie „%2“.</source>
        <translation>“%1” is not a call like “%2”.</translation>
    </message>
    <message>
        <source>Unter %1 kommt %2 nicht vor.</source>
        <translation>%2 does not occur below %1.</translation>
    </message>
    <message>
        <source>%1 ruft %2 nicht auf, nur %3.</source>
        <translation>%1 does not call %2, only %3.</translation>
    </message>
    <message>
        <source> → … %1 weitere Aufrufe dazwischen …</source>
        <translation> → … %1 more calls in between …</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>32 Bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64 Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Welchen Wert gibt %1 zurück?</source>
        <translation>What value does %1 return?</translation>
    </message>
    <message>
        <source>Wie viele Aufrufe macht die Berechnung von %1 insgesamt? Der erste Aufruf %1 zählt mit.</source>
        <translation>How many calls does computing %1 make in total? The first call %1 counts too.</translation>
    </message>
    <message>
        <source>Anzahl der Aufrufe: </source>
        <translation>Number of calls: </translation>
    </message>
    <message>
        <source>Ergänze den Aufrufbaum von %1: Schreibe in jedes leere Kästchen den Aufruf und den Wert, den er zurückgibt.</source>
        <translation>Complete the call tree of %1: write in each empty box the call and the value it returns.</translation>
    </message>
    <message>
        <source>Der Baum zeigt jeden Aufruf von %1 mit dem Wert, den er zurückgibt. Schreibe eine Definition von %2, die genau diese Aufrufe macht und diese Werte liefert.</source>
        <translation>The tree shows every call of %1 with the value it returns. Write a definition of %2 that makes exactly these calls and gives these values.</translation>
    </message>
    <message>
        <source>%1 rechnet mit %2: Ein Wert über %3 läuft über und wird falsch. Welcher Aufruf gibt bei der Berechnung von %4 als erster einen übergelaufenen Wert zurück? Gib auch seinen richtigen Wert an.</source>
        <translation>%1 computes with %2: a value over %3 overflows and becomes wrong. Which call is the first to return an overflowed value when computing %4? Give its correct value too.</translation>
    </message>
    <message>
        <source>Erster übergelaufener Aufruf: </source>
        <translation>First overflowed call: </translation>
    </message>
    <message>
        <source>Sein richtiger Wert: </source>
        <translation>Its correct value: </translation>
    </message>
    <message>
        <source>Er gibt stattdessen zurück: </source>
        <translation>It returns instead: </translation>
    </message>
    <message>
        <source>Wert vorhersagen</source>
        <translation>Predict the value</translation>
    </message>
    <message>
        <source>Aufrufbaum ergänzen</source>
        <translation>Complete the call tree</translation>
    </message>
    <message>
        <source>Aufrufe zählen</source>
        <translation>Count the calls</translation>
    </message>
    <message>
        <source>Ersten Überlauf finden</source>
        <translation>Find the first overflow</translation>
    </message>
    <message>
        <source>Definition aus dem Baum finden</source>
        <translation>Find the definition from the tree</translation>
    </message>
    <message>
        <source>Eigene Definition: %1</source>
        <translation>Own definition: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Die Definition von %1 findest du in Aufgabe 1 selbst heraus.</source>
        <translation>You find the definition of %1 yourself in task 1.</translation>
    </message>
    <message>
        <source>%1 rechnet mit %2: ganze Zahlen von %3 bis %4.</source>
        <translation>%1 computes with %2: whole numbers from %3 to %4.</translation>
    </message>
</context>
</TS>
