<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ArbeitsblattDialog</name>
    <message>
        <source>Arbeitsblatt – Torvex</source>
        <translation>Worksheet – Torvex</translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Blatt &amp;Nr.:</source>
        <translation>Sheet &amp;no.:</translation>
    </message>
    <message>
        <source>Blatt Nummer</source>
        <translation>Sheet number</translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt wieder dasselbe Blatt, eine andere ein anderes.</source>
        <translation>The same number gives the same sheet again, another number another sheet.</translation>
    </message>
    <message>
        <source>Neu &amp;würfeln</source>
        <translation>&amp;Roll again</translation>
    </message>
    <message>
        <source>Eine neue Nummer ziehen, für ein neues Blatt</source>
        <translation>Draw a new number, for a new sheet</translation>
    </message>
    <message>
        <source>A&amp;ufgaben:</source>
        <translation>Tas&amp;ks:</translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben</source>
        <translation>Number of tasks</translation>
    </message>
    <message>
        <source>Arten von Aufgaben, abwechselnd</source>
        <translation>Kinds of tasks, taking turns</translation>
    </message>
    <message>
        <source>W&amp;ert vorhersagen</source>
        <translation>Predict the &amp;value</translation>
    </message>
    <message>
        <source>Welchen Wert gibt ein Aufruf zurück?</source>
        <translation>Which value does a call return?</translation>
    </message>
    <message>
        <source>Aufruf&amp;baum ergänzen</source>
        <translation>Complete the call tr&amp;ee</translation>
    </message>
    <message>
        <source>Leere Kästchen im Aufrufbaum mit Aufruf und Wert füllen</source>
        <translation>Fill the empty boxes in the call tree with call and value</translation>
    </message>
    <message>
        <source>Aufrufe &amp;zählen</source>
        <translation>&amp;Count the calls</translation>
    </message>
    <message>
        <source>Wie viele Aufrufe macht eine Berechnung insgesamt?</source>
        <translation>How many calls does a computation make in total?</translation>
    </message>
    <message>
        <source>Ersten &amp;Überlauf finden</source>
        <translation>Find the first overflo&amp;w</translation>
    </message>
    <message>
        <source>Welcher Aufruf gibt als erster einen übergelaufenen Wert zurück?</source>
        <translation>Which call is the first to return an overflowed value?</translation>
    </message>
    <message>
        <source>&amp;Definition aus dem Baum finden</source>
        <translation>Find the &amp;definition from the tree</translation>
    </message>
    <message>
        <source>Die Definition aus einem Aufrufbaum erschließen; das Blatt zeigt sie dann nicht</source>
        <translation>Work out the definition from a call tree; the sheet then does not show it</translation>
    </message>
    <message>
        <source>Date&amp;i:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Datei des Arbeitsblatts</source>
        <translation>The worksheet&apos;s file</translation>
    </message>
    <message>
        <source>Du&amp;rchsuchen …</source>
        <translation>&amp;Browse …</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Das Blatt und seine Lösung als PDF speichern</source>
        <translation>Save the sheet and its solution as PDF</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Ein Blatt zu „%1“ und ein zweites mit der Lösung, beide als PDF (A4).</source>
        <translation>One sheet on “%1” and a second one with the solution, both as PDF (A4).</translation>
    </message>
    <message>
        <source>Rekursion: %1</source>
        <translation>Recursion: %1</translation>
    </message>
    <message>
        <source>Bei dieser Definition läuft kein Wert über.</source>
        <translation>With this definition no value overflows.</translation>
    </message>
    <message>
        <source>Arbeitsblatt %1.pdf</source>
        <translation>Worksheet %1.pdf</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>Die Lösung: %1</source>
        <translation>The solution: %1</translation>
    </message>
    <message>
        <source>Gib an, in welche Datei das Blatt kommt.</source>
        <translation>Say which file the sheet goes into.</translation>
    </message>
    <message>
        <source>Wähle mindestens eine Art von Aufgaben.</source>
        <translation>Choose at least one kind of task.</translation>
    </message>
    <message>
        <source>Zu „%1“ findet sich keine Aufgabe der gewählten Arten: kein kleiner Aufruf endet mit einem Wert. Wähle andere Arten.</source>
        <translation>For “%1” there is no task of the chosen kinds: no small call ends with a value. Choose other kinds.</translation>
    </message>
    <message>
        <source>Zu „%1“ fanden sich nur %2 verschiedene Aufgaben der gewählten Arten; so viele hat das Blatt.</source>
        <translation>For “%1” only %2 different tasks of the chosen kinds were found; the sheet has that many.</translation>
    </message>
    <message>
        <source>Dru&amp;cken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Das Blatt oder seine Lösung drucken</source>
        <translation>Print the sheet or its solution</translation>
    </message>
    <message>
        <source>&amp;Lösung drucken …</source>
        <translation>Print the &amp;solution …</translation>
    </message>
    <message>
        <source>&amp;Blatt drucken …</source>
        <translation>Print the s&amp;heet …</translation>
    </message>
    <message>
        <source>Lösung drucken</source>
        <translation>Print the solution</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>Das Blatt lässt sich auf „%1“ nicht drucken.</source>
        <translation>The sheet cannot be printed on “%1”.</translation>
    </message>
</context>
<context>
    <name>AufwandWindow</name>
    <message>
        <source>Aufwand – Torvex</source>
        <translation>Cost – Torvex</translation>
    </message>
    <message>
        <source>Rekursion und geschlossene Form der Aufrufzahl</source>
        <translation>Recurrence and closed form of the number of calls</translation>
    </message>
    <message>
        <source>n &amp;von</source>
        <translation>n &amp;from</translation>
    </message>
    <message>
        <source>n von</source>
        <translation>n from</translation>
    </message>
    <message>
        <source>&amp;bis</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>n bis</source>
        <translation>n to</translation>
    </message>
    <message>
        <source>&amp;Diagramm speichern …</source>
        <translation>Save &amp;chart …</translation>
    </message>
    <message>
        <source>Das Diagramm als PNG oder SVG speichern</source>
        <translation>Save the chart as PNG or SVG</translation>
    </message>
    <message>
        <source>&amp;Tabelle speichern …</source>
        <translation>Save t&amp;able …</translation>
    </message>
    <message>
        <source>Die Tabelle als CSV speichern, jede Zahl mit allen Stellen</source>
        <translation>Save the table as CSV, every number with all its digits</translation>
    </message>
    <message>
        <source>Aufrufe je n</source>
        <translation>Calls per n</translation>
    </message>
    <message>
        <source>Diagramm der Aufrufe über n</source>
        <translation>Chart of the calls over n</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Aufwand von %1</source>
        <translation>Cost of %1</translation>
    </message>
    <message>
        <source>Wie viele Aufrufe %1 macht</source>
        <translation>How many calls %1 makes</translation>
    </message>
    <message>
        <source>%1: %2; geschlossen: %3</source>
        <translation>%1: %2; closed form: %3</translation>
    </message>
    <message>
        <source>keine Form bekannt</source>
        <translation>no form known</translation>
    </message>
    <message>
        <source>%1 Stellen</source>
        <translation>%1 digits</translation>
    </message>
    <message>
        <source>Aufrufe von %1 über n</source>
        <translation>Calls of %1 over n</translation>
    </message>
    <message>
        <source>Zehnerlogarithmus der Aufrufe</source>
        <translation>Base-10 logarithm of the calls</translation>
    </message>
    <message>
        <source>Aufrufe (logarithmisch)</source>
        <translation>Calls (logarithmic)</translation>
    </message>
    <message>
        <source>Ab n = %1 sind die Aufrufe größer als die größte Gleitkommazahl (etwa 1,8 · 10^308), die eine logarithmische Achse zeigen kann: das Diagramm zeigt deshalb ihren Zehnerlogarithmus, die Tabelle die genauen Zahlen.</source>
        <translation>From n = %1 on, the calls are larger than the largest floating-point number (about 1.8 · 10^308) a logarithmic axis can show: so the chart shows their base-10 logarithm, the table the exact numbers.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine der Endungen .png oder .svg.</source>
        <translation>The file “%1” does not end in .png or .svg.</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>aufwand.png</source>
        <translation>cost.png</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>aufwand.csv</source>
        <translation>cost.csv</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Zähle …</source>
        <translation>Counting …</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Das Zählen abbrechen (Esc)</source>
        <translation>Cancel the counting (Esc)</translation>
    </message>
    <message>
        <source>Suche die n, für die jede Rechnung endet … %1 verschiedene Aufrufe in der laufenden Rechnung</source>
        <translation>Looking for the n for which every computation ends … %1 different calls in the current computation</translation>
    </message>
    <message>
        <source>Zähle die Aufrufe für n = %1 bis %2 …</source>
        <translation>Counting the calls for n = %1 to %2 …</translation>
    </message>
    <message>
        <source>Zähle die Aufrufe für n = %1 bis %2 … bis n = %3 gezählt</source>
        <translation>Counting the calls for n = %1 to %2 … counted up to n = %3</translation>
    </message>
    <message>
        <source>Abgebrochen, bevor die n gefunden waren, für die jede Rechnung endet: nichts ist gezählt.</source>
        <translation>Cancelled before the n for which every computation ends were found: nothing is counted.</translation>
    </message>
    <message>
        <source>Abgebrochen, bevor ein n gezählt war.</source>
        <translation>Cancelled before any n was counted.</translation>
    </message>
    <message>
        <source>Abgebrochen: gezählt sind nur n = %1 bis %2.</source>
        <translation>Cancelled: only n = %1 to %2 are counted.</translation>
    </message>
    <message>
        <source>Für diesen Aufruf lässt sich der Aufwand über n nicht zählen: Sein letztes Argument ist weder eine ganze Zahl noch ein Wort oder eine Liste, oder schon die Aufrufe um 0 enden nicht.</source>
        <translation>The cost over n cannot be counted for this call: its last argument is neither a whole number nor a word or a list, or even the calls around 0 do not end.</translation>
    </message>
</context>
<context>
    <name>BarsPane</name>
    <message>
        <source>… %1 Werte</source>
        <translation>… %1 values</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Noch kein Aufruf.</source>
        <translation>No call yet.</translation>
    </message>
    <message>
        <source>%1 – Länge %2</source>
        <translation>%1 – length %2</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ergebnis – Länge %1</source>
        <translation>Result – length %1</translation>
    </message>
    <message>
        <source>Dieser Aufruf bekommt keine Liste von Zahlen.</source>
        <translation>This call takes no list of numbers.</translation>
    </message>
    <message>
        <source>Ergebnis von %1: %2</source>
        <translation>Result of %1: %2</translation>
    </message>
    <message>
        <source>Liste %1 von %2: %3</source>
        <translation>List %1 of %2: %3</translation>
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
    <name>CallTree</name>
    <message>
        <source>unendlich viele</source>
        <translation>infinitely many</translation>
    </message>
    <message>
        <source>%1
darunter</source>
        <translation>%1
below</translation>
    </message>
    <message>
        <source>%1 darunter</source>
        <translation>%1 below</translation>
    </message>
    <message>
        <source>= %1  Basisfall</source>
        <translation>= %1  base case</translation>
    </message>
    <message>
        <source>= %1  (Tabelle)</source>
        <translation>= %1  (table)</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Aktueller Aufruf: %1</source>
        <translation>Current call: %1</translation>
    </message>
    <message>
        <source>%1 Stufen des Stapels, hier zusammengefaltet</source>
        <translation>%1 levels of the stack, folded here</translation>
    </message>
    <message>
        <source>Aufrufe bis zur Rückkehr: %1</source>
        <translation>Calls until the return: %1</translation>
    </message>
    <message>
        <source>Übergelaufen: aus übergelaufenen Summen gebaut</source>
        <translation>Overflowed: built from overflowed sums</translation>
    </message>
    <message>
        <source>Wahrer Wert: %1</source>
        <translation>True value: %1</translation>
    </message>
    <message>
        <source>Mathematisch: %1</source>
        <translation>Mathematically: %1</translation>
    </message>
    <message>
        <source>Tiefe %1, Weg: %2</source>
        <translation>Depth %1, way: %2</translation>
    </message>
    <message>
        <source>⚠ aus übergelaufenen Summen</source>
        <translation>⚠ from overflowed sums</translation>
    </message>
    <message>
        <source>wahrer Wert: %1</source>
        <translation>true value: %1</translation>
    </message>
    <message>
        <source>mathematisch: %1</source>
        <translation>mathematically: %1</translation>
    </message>
    <message>
        <source>⋮ %1 Stufen ⋮</source>
        <translation>⋮ %1 levels ⋮</translation>
    </message>
    <message>
        <source>  Basisfall</source>
        <translation>  base case</translation>
    </message>
    <message>
        <source>  (Tabelle)</source>
        <translation>  (table)</translation>
    </message>
    <message>
        <source>⋮ %1 Stufen</source>
        <translation>⋮ %1 levels</translation>
    </message>
    <message>
        <source> (noch nicht aufgerufen)</source>
        <translation> (not called yet)</translation>
    </message>
    <message>
        <source> [zusammengefaltet: %1]</source>
        <translation> [folded: %1]</translation>
    </message>
    <message>
        <source>Tiefe %1</source>
        <translation>Depth %1</translation>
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
    <message>
        <source>Python: Fakultät</source>
        <translation>Python: factorial</translation>
    </message>
    <message>
        <source>Python: Türme von Hanoi mit Ausgabe</source>
        <translation>Python: towers of Hanoi, printed</translation>
    </message>
    <message>
        <source>Python: Quersumme mit // und %</source>
        <translation>Python: digit sum with // and %</translation>
    </message>
    <message>
        <source>Python: Koch-Kurve mit turtle</source>
        <translation>Python: Koch curve with turtle</translation>
    </message>
    <message>
        <source>Java: Fakultät in int (läuft über)</source>
        <translation>Java: factorial in int (overflows)</translation>
    </message>
    <message>
        <source>Java: Fakultät mit BigInteger</source>
        <translation>Java: factorial with BigInteger</translation>
    </message>
    <message>
        <source>Java: Türme von Hanoi mit Ausgabe</source>
        <translation>Java: towers of Hanoi, printed</translation>
    </message>
    <message>
        <source>Java: Fibonacci</source>
        <translation>Java: Fibonacci</translation>
    </message>
    <message>
        <source>Palindrom</source>
        <translation>Palindrome</translation>
    </message>
    <message>
        <source>Wort umkehren</source>
        <translation>Reversing a word</translation>
    </message>
    <message>
        <source>Binärdarstellung</source>
        <translation>Binary digits</translation>
    </message>
    <message>
        <source>Summe einer Liste</source>
        <translation>Sum of a list</translation>
    </message>
    <message>
        <source>Binäre Suche</source>
        <translation>Binary search</translation>
    </message>
    <message>
        <source>Mergesort</source>
        <translation>Merge sort</translation>
    </message>
    <message>
        <source>Quicksort</source>
        <translation>Quicksort</translation>
    </message>
    <message>
        <source>Permutationen</source>
        <translation>Permutations</translation>
    </message>
    <message>
        <source>Teilmengen</source>
        <translation>Subsets</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Die Datei „%1“ lässt sich nicht schreiben: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>Gezeichnet mit torvex-sicht</source>
        <translation>Drawn with torvex-sicht</translation>
    </message>
    <message>
        <source>das Bild ist leer</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>ein Bild lässt sich nicht als Text speichern</source>
        <translation>a picture cannot be saved as text</translation>
    </message>
    <message>
        <source>der Speicher reicht für das Bild nicht</source>
        <translation>there is not enough memory for the picture</translation>
    </message>
    <message>
        <source>das Bild lässt sich nicht erzeugen, es ist vielleicht zu groß</source>
        <translation>the picture cannot be made, it may be too large</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument, A4 (*.pdf)</source>
        <translation>PDF document, A4 (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine der Endungen .png, .svg oder .pdf.</source>
        <translation>The file “%1” does not end in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Speichere „%1“ …</source>
        <translation>Saving “%1” …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Gif</name>
    <message>
        <source>Die Datei „%1“ lässt sich nicht schreiben: das GIF lässt sich nicht erzeugen, vielleicht reicht der Speicher nicht.</source>
        <translation>The file “%1” cannot be written: the GIF cannot be made, perhaps there is not enough memory.</translation>
    </message>
</context>
<context>
    <name>HilfeWindow</name>
    <message>
        <source>Hilfe – Torvex</source>
        <translation>Help – Torvex</translation>
    </message>
    <message>
        <source>&amp;Schreibweise</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Tasten</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>qrc:/hilfe/de.html</source>
        <extracomment>The help page in the language of the translation.</extracomment>
        <translation>qrc:/hilfe/en.html</translation>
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
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Der Basisfall wird nie erreicht: %1 – %2</source>
        <translation>The base case is never reached: %1 – %2</translation>
    </message>
    <message>
        <source>jeder Aufruf nimmt wieder denselben Fall</source>
        <translation>every call takes the same case again</translation>
    </message>
    <message>
        <source>%1 wird immer größer und bleibt über %2</source>
        <translation>%1 keeps growing and stays above %2</translation>
    </message>
    <message>
        <source>%1 wird immer kleiner und bleibt unter %2</source>
        <translation>%1 keeps shrinking and stays below %2</translation>
    </message>
    <message>
        <source>Nur ganze Zahlen lassen sich umwandeln</source>
        <translation>Only whole numbers can be converted</translation>
    </message>
    <message>
        <source>Ein Text lässt sich nur ausgeben</source>
        <translation>A text can only be printed</translation>
    </message>
    <message>
        <source>Python hätte hier aufgehört: %1 ist der 1.000. Aufruf übereinander, mehr erlaubt Python nicht (RecursionError). Torvex rechnet weiter.</source>
        <translation>Python would have stopped here: %1 is the 1,000th call on top of each other, more than Python allows (RecursionError). Torvex goes on computing.</translation>
    </message>
    <message>
        <source>Java hätte etwa hier aufgehört: bei %1 liegen 10.000 Aufrufe übereinander, so viele fasst Javas Stapel gewöhnlich nicht (StackOverflowError; gemessen mit Java 17: 9.000 bis 19.000 Aufrufe, je nach Stapel und Übersetzung). Torvex rechnet weiter.</source>
        <translation>Java would have stopped about here: at %1, 10,000 calls lie on top of each other, more than Java&apos;s stack usually holds (StackOverflowError; measured with Java 17: 9,000 to 19,000 calls, depending on the stack and on compilation). Torvex goes on computing.</translation>
    </message>
    <message>
        <source>Mehr als %1 Schleifendurchläufe: endet die Schleife nie?</source>
        <translation>More than %1 rounds of a loop: does the loop never end?</translation>
    </message>
    <message>
        <source>range() verlangt ganze Zahlen</source>
        <translation>range() takes whole numbers</translation>
    </message>
    <message>
        <source>range() mit der Schrittweite 0 (ValueError)</source>
        <translation>range() with a step of 0 (ValueError)</translation>
    </message>
    <message>
        <source>mod verlangt einen positiven Teiler (ArithmeticException)</source>
        <translation>mod takes a positive modulus (ArithmeticException)</translation>
    </message>
    <message>
        <source>„%1“ verlangt einen Wahrheitswert</source>
        <translation>“%1” needs a truth value</translation>
    </message>
    <message>
        <source>„%1“ einer leeren Liste gibt es nicht</source>
        <translation>there is no “%1” of an empty list</translation>
    </message>
    <message>
        <source>„%1“ verlangt Werte, die sich vergleichen lassen</source>
        <translation>“%1” needs values that can be compared</translation>
    </message>
    <message>
        <source>ein Wort</source>
        <translation>a word</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>ein Wahrheitswert</source>
        <translation>a truth value</translation>
    </message>
    <message>
        <source>nichts (None)</source>
        <translation>nothing (None)</translation>
    </message>
    <message>
        <source>eine Zahl</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>Zu lang für den Speicher: %1 Werte</source>
        <translation>Too long for the memory: %1 values</translation>
    </message>
    <message>
        <source>Listen mehr als %1 Stufen tief ineinander</source>
        <translation>Lists nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>„%1“: %2 und %3 lassen sich nicht vergleichen</source>
        <translation>“%1”: %2 and %3 cannot be compared</translation>
    </message>
    <message>
        <source>„%1“: %2 und %3 passen nicht zusammen%4</source>
        <translation>“%1”: %2 and %3 do not go together%4</translation>
    </message>
    <message>
        <source>Eine Stelle ist eine ganze Zahl, nicht %1</source>
        <translation>A place is a whole number, not %1</translation>
    </message>
    <message>
        <source>Stelle %1 gibt es nicht: leer (Länge 0)</source>
        <translation>There is no place %1: empty (length 0)</translation>
    </message>
    <message>
        <source>Stelle %1 gibt es nicht: erlaubt sind 0 bis %2</source>
        <translation>There is no place %1: allowed are 0 to %2</translation>
    </message>
    <message>
        <source>Stellen hat nur ein Wort oder eine Liste, nicht %1</source>
        <translation>Only a word or a list has places, not %1</translation>
    </message>
    <message>
        <source>Ein Teil von Stelle %1 bis %2 gibt es nicht</source>
        <translation>There is no part from place %1 to %2</translation>
    </message>
    <message>
        <source>„%1“ verlangt ein Wort oder eine Liste, nicht %2</source>
        <translation>“%1” needs a word or a list, not %2</translation>
    </message>
    <message>
        <source>„%1“ von etwas Leerem gibt es nicht</source>
        <translation>There is no “%1” of something empty</translation>
    </message>
    <message>
        <source>Durchlaufen lässt sich ein Wort oder eine Liste, nicht %1</source>
        <translation>Only a word or a list can be gone through, not %1</translation>
    </message>
    <message>
        <source>Ein Element setzen lässt sich nur in einer Liste, nicht in %1</source>
        <translation>An element can only be set in a list, not in %1</translation>
    </message>
    <message>
        <source>%1 Zeichen</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>%1 Werte</source>
        <translation>%1 values</translation>
    </message>
    <message>
        <source> – str(n) macht aus einer Zahl ein Wort</source>
        <translation> – str(n) makes a word of a number</translation>
    </message>
    <message>
        <source> – text(n) macht aus einer Zahl ein Wort</source>
        <translation> – text(n) makes a word of a number</translation>
    </message>
    <message>
        <source>Die Länge eines Feldes ist eine ganze Zahl</source>
        <translation>The length of an array is a whole number</translation>
    </message>
    <message>
        <source>Ein Feld der Länge %1 gibt es nicht (NegativeArraySizeException)</source>
        <translation>There is no array of length %1 (NegativeArraySizeException)</translation>
    </message>
</context>
<context>
    <name>Java</name>
    <message>
        <source>%1 – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>%1 – Torvex does not take this: it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>%1 rechnet mit Kommazahlen, die gerundet werden; Torvex rechnet genau, mit ganzen Zahlen: nimm int, long oder BigInteger</source>
        <translation>%1 computes with decimals, which get rounded; Torvex computes exactly, with whole numbers: use int, long or BigInteger</translation>
    </message>
    <message>
        <source>%1 nimmt Torvex nicht: nimm int oder long</source>
        <translation>Torvex does not take %1: use int or long</translation>
    </message>
    <message>
        <source>Eingaben von der Tastatur (System.in, Scanner): die Argumente schreibst du in das Feld für den Aufruf</source>
        <translation>Input from the keyboard (System.in, Scanner): you write the arguments into the call field</translation>
    </message>
    <message>
        <source>%1 ist ein Objekt um einen einfachen Wert: nimm %2</source>
        <translation>%1 is an object around a simple value: use %2</translation>
    </message>
    <message>
        <source>Eine Zahl mit 0 vorne ist in Java oktal (zur Basis 8) und hat keine 8 oder 9: schreibe %1 ohne die 0</source>
        <translation>A number starting with 0 is octal (base 8) in Java and has no 8 or 9: write %1 without the 0</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist zu groß für %2 (integer number too large)</source>
        <translation>The number %1 is too large for %2 (integer number too large)</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist zu groß für long (höchstens 9223372036854775807): nimm BigInteger (integer number too large)</source>
        <translation>The number %1 is too large for long (at most 9223372036854775807): use BigInteger (integer number too large)</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist zu groß für int (höchstens 2147483647): als long schreibt man %1L (integer number too large)</source>
        <translation>The number %1 is too large for int (at most 2147483647): as a long it is written %1L (integer number too large)</translation>
    </message>
    <message>
        <source>Ein long passt nicht ohne Weiteres in int – möglicher Verlust an Genauigkeit: Java verlangt hier (int)</source>
        <translation>A long does not simply fit into an int – possible lossy conversion: Java asks for (int) here</translation>
    </message>
    <message>
        <source>Hier wird BigInteger verlangt, hier steht %1: BigInteger.valueOf(…) macht daraus einen BigInteger (incompatible types)</source>
        <translation>A BigInteger is wanted here, but this is %1: BigInteger.valueOf(…) makes a BigInteger of it (incompatible types)</translation>
    </message>
    <message>
        <source>Hier wird %1 verlangt, hier steht %2 (incompatible types)</source>
        <translation>%1 is wanted here, but this is %2 (incompatible types)</translation>
    </message>
    <message>
        <source>Ausdruck erwartet</source>
        <translation>Expression expected</translation>
    </message>
    <message>
        <source>„)“ erwartet</source>
        <translation>“)” expected</translation>
    </message>
    <message>
        <source>„]“ erwartet</source>
        <translation>“]” expected</translation>
    </message>
    <message>
        <source>„:“ erwartet: nach „a ? b“ folgt „: c“</source>
        <translation>“:” expected: “a ? b” is followed by “: c”</translation>
    </message>
    <message>
        <source>Nach dem Punkt steht ein Name</source>
        <translation>A name follows the dot</translation>
    </message>
    <message>
        <source>Anweisung erwartet</source>
        <translation>Statement expected</translation>
    </message>
    <message>
        <source>Hier fehlt das Semikolon „;“ am Ende der Anweisung</source>
        <translation>The semicolon “;” at the end of the statement is missing here</translation>
    </message>
    <message>
        <source>Anweisung oder „}“ erwartet</source>
        <translation>Statement or “}” expected</translation>
    </message>
    <message>
        <source>Die Bedingung steht in Klammern, etwa „if (n == 0)“</source>
        <translation>The condition stands in parentheses, such as “if (n == 0)”</translation>
    </message>
    <message>
        <source>„(“ erwartet: for (int i = 0; i &lt; n; i++)</source>
        <translation>“(” expected: for (int i = 0; i &lt; n; i++)</translation>
    </message>
    <message>
        <source>Name einer Variablen erwartet</source>
        <translation>Name of a variable expected</translation>
    </message>
    <message>
        <source>Name des Parameters erwartet, etwa „int n“</source>
        <translation>Name of the parameter expected, such as “int n”</translation>
    </message>
    <message>
        <source>Parameter erwartet, etwa „int n“</source>
        <translation>Parameter expected, such as “int n”</translation>
    </message>
    <message>
        <source>„{“ erwartet: hier beginnt der Rumpf der Methode</source>
        <translation>“{” expected: the method&apos;s body begins here</translation>
    </message>
    <message>
        <source>Methode erwartet, etwa „static int fak(int n) { … }“</source>
        <translation>Method expected, such as “static int fak(int n) { … }”</translation>
    </message>
    <message>
        <source>„{“ erwartet: hier beginnt die Klasse</source>
        <translation>“{” expected: the class begins here</translation>
    </message>
    <message>
        <source>Methode oder „}“ erwartet</source>
        <translation>Method or “}” expected</translation>
    </message>
    <message>
        <source>Klasse oder Methode erwartet, etwa „static int fak(int n) { … }“</source>
        <translation>Class or method expected, such as “static int fak(int n) { … }”</translation>
    </message>
    <message>
        <source>Der Kommentar „/*“ endet nie: es fehlt „*/“</source>
        <translation>The comment “/*” never ends: “*/” is missing</translation>
    </message>
    <message>
        <source>Der Text endet nicht in dieser Zeile: es fehlt das schließende „&quot;“</source>
        <translation>The text does not end on this line: the closing “&quot;” is missing</translation>
    </message>
    <message>
        <source>Unerwartetes Zeichen</source>
        <translation>Unexpected character</translation>
    </message>
    <message>
        <source>Zu tief geschachtelt (höchstens %1 Ebenen)</source>
        <translation>Nested too deeply (at most %1 levels)</translation>
    </message>
    <message>
        <source>Vor „%1“ fehlt der Ergebnistyp, etwa „static int %1(…)“ (return type required)</source>
        <translation>The result type is missing before “%1”, such as “static int %1(…)” (return type required)</translation>
    </message>
    <message>
        <source>Die Sprungmarke „%1“ (label)</source>
        <translation>The label “%1”</translation>
    </message>
    <message>
        <source>do … while nimmt Torvex nicht: schreibe die Schleife mit while</source>
        <translation>Torvex does not take do … while: write the loop with while</translation>
    </message>
    <message>
        <source>switch nimmt Torvex nicht: schreibe die Fälle mit if und else if</source>
        <translation>Torvex does not take switch: write the cases with if and else if</translation>
    </message>
    <message>
        <source>Ausnahmen (exceptions) mit try, catch und throw</source>
        <translation>Exceptions with try, catch and throw</translation>
    </message>
    <message>
        <source>synchronized, für mehrere Threads,</source>
        <translation>synchronized, for several threads,</translation>
    </message>
    <message>
        <source>assert, eine Prüfung zur Laufzeit,</source>
        <translation>assert, a check while running,</translation>
    </message>
    <message>
        <source>Eine Klasse, ein interface oder enum in einer Methode</source>
        <translation>A class, interface or enum inside a method</translation>
    </message>
    <message>
        <source>Ein Lambda-Ausdruck (-&gt;)</source>
        <translation>A lambda expression (-&gt;)</translation>
    </message>
    <message>
        <source>Hier steht „=“, eine Zuweisung; vergleichen schreibt man in Java mit „==“</source>
        <translation>This is “=”, an assignment; Java compares with “==”</translation>
    </message>
    <message>
        <source>„++“ und „--“ stehen in Torvex nur als eigene Anweisung (n++;), nicht mitten in einem Ausdruck</source>
        <translation>In Torvex “++” and “--” stand only as a statement of their own (n++;), not inside an expression</translation>
    </message>
    <message>
        <source>Zu dieser „(“ fehlt die schließende „)“</source>
        <translation>This “(” lacks its closing “)”</translation>
    </message>
    <message>
        <source>Zu dieser „{“ fehlt die schließende „}“</source>
        <translation>This “{” lacks its closing “}”</translation>
    </message>
    <message>
        <source> – zu diesem else gehört kein if: steht davor ein „;“ zu viel oder fehlen geschweifte Klammern?</source>
        <translation> – this else belongs to no if: is there a “;” too many before it, or are braces missing?</translation>
    </message>
    <message>
        <source>Die Methode „%1“ ist nicht static: sie gehört zu einem Objekt</source>
        <translation>The method “%1” is not static: it belongs to an object</translation>
    </message>
    <message>
        <source>Eine Methode ohne Rumpf (abstract, native)</source>
        <translation>A method without a body (abstract, native)</translation>
    </message>
    <message>
        <source>void ist kein Typ für einen Parameter: nimm int, long, boolean oder BigInteger</source>
        <translation>void is no type for a parameter: use int, long, boolean or BigInteger</translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist nicht static: es gehört zu einem Objekt</source>
        <translation>The field “%1” is not static: it belongs to an object</translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist nicht final: Methoden könnten es ändern</source>
        <translation>The field “%1” is not final: methods could change it</translation>
    </message>
    <message>
        <source>Die Konstante „%1“ braucht einen Wert: „= 10“</source>
        <translation>The constant “%1” needs a value: “= 10”</translation>
    </message>
    <message>
        <source>Eine Konstante nimmt hier nur eine Zahl oder true und false als Wert</source>
        <translation>A constant takes only a number or true and false as its value here</translation>
    </message>
    <message>
        <source>Die Variable „%1“ gibt es hier schon (already defined)</source>
        <translation>The variable “%1” already exists here (already defined)</translation>
    </message>
    <message>
        <source>Keine Methode gefunden: schreibe etwa „static int fak(int n) { … }“</source>
        <translation>No method found: write, for example, “static int fak(int n) { … }”</translation>
    </message>
    <message>
        <source>Der Text ließ sich nicht lesen</source>
        <translation>The text could not be read</translation>
    </message>
    <message>
        <source>„%1“ ist void und gibt keinen Wert zurück</source>
        <translation>“%1” is void and returns no value</translation>
    </message>
    <message>
        <source>„%1“ geht in Java nicht mit BigInteger: dafür hat BigInteger Methoden wie add, subtract, multiply, divide, mod und compareTo (bad operand types)</source>
        <translation>In Java “%1” does not work with BigInteger: BigInteger has methods such as add, subtract, multiply, divide, mod and compareTo for it (bad operand types)</translation>
    </message>
    <message>
        <source>„%1“ geht nicht mit %2 und %3 (bad operand types)</source>
        <translation>“%1” does not work with %2 and %3 (bad operand types)</translation>
    </message>
    <message>
        <source>Eine Bedingung ist ein Wahrheitswert (boolean), hier steht %1 (incompatible types)</source>
        <translation>A condition is a truth value (boolean), but this is %1 (incompatible types)</translation>
    </message>
    <message>
        <source>Die Werte nach „?“ und nach „:“ haben verschiedene Typen: %1 und %2</source>
        <translation>The values after “?” and after “:” have different types: %1 and %2</translation>
    </message>
    <message>
        <source>„%1“ verbindet Wahrheitswerte (boolean), hier steht %2 (bad operand types)</source>
        <translation>“%1” joins truth values (boolean), but this is %2 (bad operand types)</translation>
    </message>
    <message>
        <source>Zu viele Vergleiche hintereinander</source>
        <translation>Too many comparisons in a row</translation>
    </message>
    <message>
        <source>„==“ und „!=“ fragen bei BigInteger nur, ob es dasselbe Objekt ist: vergleiche mit a.equals(b) oder a.compareTo(b)</source>
        <translation>With BigInteger, “==” and “!=” only ask whether it is the same object: compare with a.equals(b) or a.compareTo(b)</translation>
    </message>
    <message>
        <source>BigInteger vergleicht man mit compareTo: „a.compareTo(b) &lt; 0“ heißt a &lt; b</source>
        <translation>BigIntegers are compared with compareTo: “a.compareTo(b) &lt; 0” means a &lt; b</translation>
    </message>
    <message>
        <source>Mit Text (String) rechnet „%1“ nicht: nur „+“ hängt Text an (bad operand types)</source>
        <translation>“%1” does not compute with text (String): only “+” appends text (bad operand types)</translation>
    </message>
    <message>
        <source>Zu viele Vorzeichen hintereinander</source>
        <translation>Too many signs in a row</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht mit (%2) umwandeln (incompatible types)</source>
        <translation>%1 cannot be converted with (%2) (incompatible types)</translation>
    </message>
    <message>
        <source>Ein Vorzeichen geht in Java nicht bei BigInteger: x.negate() ist -x</source>
        <translation>In Java a sign does not work with BigInteger: x.negate() is -x</translation>
    </message>
    <message>
        <source>Ein Vorzeichen braucht eine Zahl, hier steht %1</source>
        <translation>A sign needs a number, but this is %1</translation>
    </message>
    <message>
        <source>„!“ verneint einen Wahrheitswert (boolean), hier steht %1</source>
        <translation>“!” negates a truth value (boolean), but this is %1</translation>
    </message>
    <message>
        <source>Zu viele Aufrufe hintereinander</source>
        <translation>Too many calls in a row</translation>
    </message>
    <message>
        <source>„%1.%2“ kennt Torvex nicht; es kennt %3</source>
        <translation>Torvex does not know “%1.%2”; it knows %3</translation>
    </message>
    <message>
        <source>Math.pow rechnet mit double, Kommazahlen, die gerundet werden; Torvex rechnet genau: nimm BigInteger und pow oder eine Schleife</source>
        <translation>Math.pow computes with double, decimals that get rounded; Torvex computes exactly: use BigInteger and pow, or a loop</translation>
    </message>
    <message>
        <source>%1 rechnet mit int oder long, hier steht %2</source>
        <translation>%1 computes with int or long, but this is %2</translation>
    </message>
    <message>
        <source>BigInteger.valueOf erwartet eine Zahl (long), hier steht %1</source>
        <translation>BigInteger.valueOf expects a number (long), but this is %1</translation>
    </message>
    <message>
        <source>System.out.println gibt nichts zurück: es steht als eigene Anweisung</source>
        <translation>System.out.println returns nothing: it stands as a statement of its own</translation>
    </message>
    <message>
        <source>„System.%1“ hängt von mehr ab als den Argumenten</source>
        <translation>“System.%1” depends on more than the arguments</translation>
    </message>
    <message>
        <source>„%1“ ist hier unbekannt: keine Variable, kein Parameter und keine Konstante dieses Namens (cannot find symbol)</source>
        <translation>“%1” is unknown here: no variable, parameter or constant has this name (cannot find symbol)</translation>
    </message>
    <message>
        <source>Hier steht %1, ein einfacher Wert ohne Methoden: „.%2“ haben nur Objekte wie BigInteger</source>
        <translation>This is %1, a simple value without methods: only objects such as BigInteger have “.%2”</translation>
    </message>
    <message>
        <source>Die BigInteger-Methode „%1“ kennt Torvex nicht; es kennt add, subtract, multiply, divide, mod, remainder, pow, negate, abs, compareTo, equals, min und max</source>
        <translation>Torvex does not know the BigInteger method “%1”; it knows add, subtract, multiply, divide, mod, remainder, pow, negate, abs, compareTo, equals, min and max</translation>
    </message>
    <message>
        <source>equals vergleicht hier BigInteger mit %1 und ergibt in Java immer false: vergleiche mit BigInteger.valueOf(…) oder BigInteger.ZERO</source>
        <translation>Here equals compares a BigInteger with %1, which in Java is always false: compare with BigInteger.valueOf(…) or BigInteger.ZERO</translation>
    </message>
    <message>
        <source>„%1“ erwartet %2, hier steht %3 (incompatible types)</source>
        <translation>“%1” expects %2, but this is %3 (incompatible types)</translation>
    </message>
    <message>
        <source>: BigInteger.valueOf(…) macht aus einer Zahl einen BigInteger</source>
        <translation>: BigInteger.valueOf(…) makes a BigInteger of a number</translation>
    </message>
    <message>
        <source>„new %1(…)“ legt ein Objekt an</source>
        <translation>“new %1(…)” makes an object</translation>
    </message>
    <message>
        <source>new BigInteger(…) erwartet eine ganze Zahl in Anführungszeichen: new BigInteger(&quot;123&quot;)</source>
        <translation>new BigInteger(…) expects a whole number in quotes: new BigInteger(&quot;123&quot;)</translation>
    </message>
    <message>
        <source>Ausdruck zu tief geschachtelt</source>
        <translation>Expression nested too deeply</translation>
    </message>
    <message>
        <source>Diese Anweisung wird nie erreicht (unreachable statement): davor endet der Weg mit return, break, continue oder einer Schleife ohne Ende</source>
        <translation>This statement is never reached (unreachable statement): the way ends before it with return, break, continue or an endless loop</translation>
    </message>
    <message>
        <source>Zu viele Anweisungen in einer Methode</source>
        <translation>Too many statements in one method</translation>
    </message>
    <message>
        <source>Eine Deklaration steht hier nicht allein: setze geschweifte Klammern { … } um sie (declaration not allowed here)</source>
        <translation>A declaration cannot stand alone here: put braces { … } around it (declaration not allowed here)</translation>
    </message>
    <message>
        <source>Zu viele „else if“ hintereinander (höchstens %1)</source>
        <translation>Too many “else if” in a row (at most %1)</translation>
    </message>
    <message>
        <source>Nach „return“ fehlt der Wert: „%1“ gibt %2 zurück (missing return value)</source>
        <translation>The value after “return” is missing: “%1” returns %2 (missing return value)</translation>
    </message>
    <message>
        <source>„%1“ ist void und gibt keinen Wert zurück: hier steht nur „return;“ (unexpected return value)</source>
        <translation>“%1” is void and returns no value: only “return;” stands here (unexpected return value)</translation>
    </message>
    <message>
        <source>„break“ steht hier in keiner Schleife (break outside loop)</source>
        <translation>“break” is not inside a loop here (break outside loop)</translation>
    </message>
    <message>
        <source>„continue“ steht hier in keiner Schleife (continue outside loop)</source>
        <translation>“continue” is not inside a loop here (continue outside loop)</translation>
    </message>
    <message>
        <source>void ist kein Typ für eine Variable: nimm int, long, boolean oder BigInteger</source>
        <translation>void is no type for a variable: use int, long, boolean or BigInteger</translation>
    </message>
    <message>
        <source>„%1“ ist eine Konstante (final) und bleibt, wie sie ist (cannot assign a value to final variable)</source>
        <translation>“%1” is a constant (final) and stays as it is (cannot assign a value to final variable)</translation>
    </message>
    <message>
        <source>Eine Zuweisung an das Feld „%1“</source>
        <translation>An assignment to the field “%1”</translation>
    </message>
    <message>
        <source>Der Bitoperator „%1“</source>
        <translation>The bit operator “%1”</translation>
    </message>
    <message>
        <source>„%1“ geht nicht mit %2 (bad operand types)</source>
        <translation>“%1” does not work with %2 (bad operand types)</translation>
    </message>
    <message>
        <source>: bei BigInteger schreibt man etwa x = x.add(y)</source>
        <translation>: with BigInteger one writes, for example, x = x.add(y)</translation>
    </message>
    <message>
        <source>„System.out.%1“ kennt Torvex nicht; es kennt System.out.println und System.out.print</source>
        <translation>Torvex does not know “System.out.%1”; it knows System.out.println and System.out.print</translation>
    </message>
    <message>
        <source>System.out.%1 gibt genau einen Wert aus: Teile verbindet man mit „+“</source>
        <translation>System.out.%1 prints exactly one value: parts are joined with “+”</translation>
    </message>
    <message>
        <source>Das Ergebnis von „%1“ geht hier verloren: ein BigInteger ändert sich nie, schreibe etwa x = x.%1(…)</source>
        <translation>The result of “%1” is lost here: a BigInteger never changes, write for example x = x.%1(…)</translation>
    </message>
    <message>
        <source>Das ist keine Anweisung: ein Wert allein tut nichts (not a statement)</source>
        <translation>This is not a statement: a value alone does nothing (not a statement)</translation>
    </message>
    <message>
        <source>Am Ende von „%1“ fehlt ein „return“: Java verlangt, dass jeder Weg durch die Methode einen Wert zurückgibt (missing return statement)</source>
        <translation>A “return” is missing at the end of “%1”: Java requires every way through the method to return a value (missing return statement)</translation>
    </message>
    <message>
        <source>Eine Kommazahl ist in Java ein double, der gerundet wird; Torvex rechnet genau, mit ganzen Zahlen: nimm int, long oder BigInteger</source>
        <translation>A decimal is a double in Java, which gets rounded; Torvex computes exactly, with whole numbers: use int, long or BigInteger</translation>
    </message>
    <message>
        <source>Bitoperatoren (~, &amp;, |, ^, &lt;&lt;, &gt;&gt;) nimmt Torvex nicht: es rechnet mit + - * / %</source>
        <translation>Torvex does not take bit operators (~, &amp;, |, ^, &lt;&lt;, &gt;&gt;): it computes with + - * / %</translation>
    </message>
    <message>
        <source>Generics („&lt;…&gt;“) nimmt Torvex nicht: es zeigt Funktionen über int, long, boolean und BigInteger</source>
        <translation>Torvex does not take generics (“&lt;…&gt;”): it shows functions over int, long, boolean and BigInteger</translation>
    </message>
    <message>
        <source>Methodenreferenzen (::) nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>Torvex does not take method references (::): it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>instanceof fragt nach der Klasse eines Objekts – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>instanceof asks for an object&apos;s class – Torvex does not take this: it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>null, kein Objekt, nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>Torvex does not take null, no object: it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>this und super meinen ein Objekt – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt; schreibe static-Methoden</source>
        <translation>this and super mean an object – Torvex does not take this: it shows functions whose result depends on their arguments alone; write static methods</translation>
    </message>
    <message>
        <source>throws kündigt Ausnahmen (exceptions) an – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>throws announces exceptions – Torvex does not take this: it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>Eine Klasse, ein interface oder enum in einer Klasse nimmt Torvex nicht: es zeigt static-Methoden, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>Torvex does not take a class, interface or enum inside a class: it shows static methods whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>Vererbung (extends, implements) nimmt Torvex nicht: es zeigt static-Methoden, deren Ergebnis allein von ihren Argumenten abhängt</source>
        <translation>Torvex does not take inheritance (extends, implements): it shows static methods whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>Math.abs, Math.min und Math.max</source>
        <translation>Math.abs, Math.min and Math.max</translation>
    </message>
    <message>
        <source>BigInteger.valueOf, BigInteger.ZERO, ONE, TWO und TEN</source>
        <translation>BigInteger.valueOf, BigInteger.ZERO, ONE, TWO and TEN</translation>
    </message>
    <message>
        <source>Integer.MAX_VALUE und Integer.MIN_VALUE</source>
        <translation>Integer.MAX_VALUE and Integer.MIN_VALUE</translation>
    </message>
    <message>
        <source>Long.MAX_VALUE und Long.MIN_VALUE</source>
        <translation>Long.MAX_VALUE and Long.MIN_VALUE</translation>
    </message>
    <message>
        <source>Die Variable „%1“ hat hier vielleicht noch keinen Wert: Java verlangt, dass sie vorher auf jedem Weg einen bekommt (variable might not have been initialized)</source>
        <translation>The variable “%1” may have no value here yet: Java requires it to get one on every way before (variable might not have been initialized)</translation>
    </message>
    <message>
        <source>„}“ erwartet: die Werte des Arrays stehen durch Kommas getrennt in { … }</source>
        <translation>“}” expected: an array’s values stand in { … }, separated by commas</translation>
    </message>
    <message>
        <source>Ein char als %1 nimmt Torvex nicht: nimm einen String aus einem Zeichen</source>
        <translation>Torvex does not take a char as %1: take a String of one character</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>parameter</translation>
    </message>
    <message>
        <source>„import %1“ holt weitere Klassen herein; Torvex kennt nur java.math.BigInteger und java.util.Arrays</source>
        <translation>“import %1” brings in further classes; Torvex knows only java.math.BigInteger and java.util.Arrays</translation>
    </message>
    <message>
        <source>s.compareTo(t) gibt in Java den Abstand der ersten verschiedenen Zeichen, nicht nur -1, 0 oder 1: Torvex nimmt es nur im Vergleich mit 0, etwa „s.compareTo(t) &lt; 0“</source>
        <translation>In Java, s.compareTo(t) gives the distance of the first differing characters, not just -1, 0 or 1: Torvex takes it only compared with 0, as in “s.compareTo(t) &lt; 0”</translation>
    </message>
    <message>
        <source>Ein char ist genau ein Zeichen, etwa &apos;a&apos;; mehrere Zeichen sind ein String: &quot;ab&quot;</source>
        <translation>A char is exactly one character, such as &apos;a&apos;; several characters are a String: &quot;ab&quot;</translation>
    </message>
    <message>
        <source>{ … } steht nur, wo ein Array deklariert wird: int[] a = {1, 2}; sonst schreibt man new int[]{1, 2} (illegal start of expression)</source>
        <translation>{ … } stands only where an array is declared: int[] a = {1, 2}; elsewhere write new int[]{1, 2} (illegal start of expression)</translation>
    </message>
    <message>
        <source>„==“ und „!=“ fragen bei Strings nur, ob es dasselbe Objekt ist, nicht ob sie gleich lauten: vergleiche mit s.equals(t)</source>
        <translation>With Strings, “==” and “!=” only ask whether it is the same object, not whether they read the same: compare with s.equals(t)</translation>
    </message>
    <message>
        <source>„==“ und „!=“ fragen bei Arrays nur, ob es dasselbe Objekt ist: Arrays.equals(a, b) vergleicht die Werte</source>
        <translation>With arrays, “==” and “!=” only ask whether it is the same object: Arrays.equals(a, b) compares the values</translation>
    </message>
    <message>
        <source>Ein Array wandelt Torvex nicht um: (int) und (long) wandeln Zahlen um</source>
        <translation>Torvex does not convert an array: (int) and (long) convert numbers</translation>
    </message>
    <message>
        <source>Arrays steht in java.util: schreibe oben „import java.util.Arrays;“ (cannot find symbol)</source>
        <translation>Arrays is in java.util: write “import java.util.Arrays;” at the top (cannot find symbol)</translation>
    </message>
    <message>
        <source>String.valueOf</source>
        <translation>String.valueOf</translation>
    </message>
    <message>
        <source>%1: Torvex zeigt jeden Aufruf mit seinen Argumenten, und ein Array, das an Ort und Stelle geändert wird, wäre nicht mehr das, mit dem der Aufruf gemacht wurde. Ändern darf eine Methode nur Arrays, die sie selbst anlegt: new int[n], new int[]{…}, Arrays.copyOfRange(a, i, j) oder a.clone()</source>
        <translation>%1: Torvex shows every call with its arguments, and an array changed in place would no longer be the one the call was made with. A method may change only arrays it makes itself: new int[n], new int[]{…}, Arrays.copyOfRange(a, i, j) or a.clone()</translation>
    </message>
    <message>
        <source>„%1“ ist ein Array, das die Methode bekommen hat, und bleibt, wie es ist</source>
        <translation>“%1” is an array the method was given, and stays as it is</translation>
    </message>
    <message>
        <source>„%1“ ändert die Methode an Ort und Stelle; hier bekäme es einen zweiten Namen, und Java zeigte die Änderung auch dort, Torvex nicht: nimm eine Kopie, %1.clone()</source>
        <translation>The method changes “%1” in place; here it would get a second name, and Java would show the change there too, Torvex not: take a copy, %1.clone()</translation>
    </message>
    <message>
        <source>„%1“ hält vielleicht ein Array, das die Methode bekommen hat (Zeile %2), und bleibt darum, wie es ist</source>
        <translation>“%1” may hold an array the method was given (line %2), and so stays as it is</translation>
    </message>
    <message>
        <source>Bei einem String ist length eine Methode: s.length()</source>
        <translation>For a String, length is a method: s.length()</translation>
    </message>
    <message>
        <source>Ein String hat kein Feld „%1“ (cannot find symbol)</source>
        <translation>A String has no field “%1” (cannot find symbol)</translation>
    </message>
    <message>
        <source>equals vergleicht hier einen String mit %1 und ergibt in Java immer false: ein String ist nur einem String gleich</source>
        <translation>Here equals compares a String with %1, which in Java is always false: a String equals only a String</translation>
    </message>
    <message>
        <source>Bei einem Array steht length ohne Klammern: a.length</source>
        <translation>For an array, length has no parentheses: a.length</translation>
    </message>
    <message>
        <source>Ein Array hat kein „%1“; Torvex kennt a.length, a.clone(), Arrays.copyOfRange(a, i, j), Arrays.toString(a) und Arrays.equals(a, b)</source>
        <translation>An array has no “%1”; Torvex knows a.length, a.clone(), Arrays.copyOfRange(a, i, j), Arrays.toString(a) and Arrays.equals(a, b)</translation>
    </message>
    <message>
        <source>Arrays.%1 erwartet ein Array, hier steht %2</source>
        <translation>Arrays.%1 expects an array, here is %2</translation>
    </message>
    <message>
        <source>Arrays.equals vergleicht zwei Arrays desselben Typs, hier stehen %1 und %2</source>
        <translation>Arrays.equals compares two arrays of the same type, here are %1 and %2</translation>
    </message>
    <message>
        <source>Arrays.%1 ändert ein Array an Ort und Stelle; das nimmt Torvex nicht: es kennt von Arrays copyOfRange, toString und equals</source>
        <translation>Arrays.%1 changes an array in place; Torvex does not take this: of Arrays it knows copyOfRange, toString and equals</translation>
    </message>
    <message>
        <source>„Arrays.%1“ kennt Torvex nicht; es kennt Arrays.copyOfRange, Arrays.toString und Arrays.equals</source>
        <translation>Torvex does not know “Arrays.%1”; it knows Arrays.copyOfRange, Arrays.toString and Arrays.equals</translation>
    </message>
    <message>
        <source>Ein Zeichen eines Strings liest s.charAt(i), nicht s[i] (array required, but String found)</source>
        <translation>A character of a String is read by s.charAt(i), not s[i] (array required, but String found)</translation>
    </message>
    <message>
        <source>„[…]“ gibt es nur bei einem Array, hier steht %1 (array required)</source>
        <translation>“[…]” exists only for an array, here is %1 (array required)</translation>
    </message>
    <message>
        <source>{ … } gibt die Werte eines Arrays an, hier wird %1 verlangt (illegal initializer)</source>
        <translation>{ … } gives an array’s values, here %1 is required (illegal initializer)</translation>
    </message>
    <message>
        <source>Bei new int[…]{…} steht entweder die Größe oder die Werte: new int[n] oder new int[]{1, 2} (array creation with both dimension expression and initialization is illegal)</source>
        <translation>new int[…]{…} has either the size or the values: new int[n] or new int[]{1, 2} (array creation with both dimension expression and initialization is illegal)</translation>
    </message>
    <message>
        <source>new int[] braucht die Größe oder die Werte: new int[n] oder new int[]{1, 2} (array dimension missing)</source>
        <translation>new int[] needs the size or the values: new int[n] or new int[]{1, 2} (array dimension missing)</translation>
    </message>
    <message>
        <source>new String[n] füllt das Array mit null, keinem Wort – das nimmt Torvex nicht: schreibe die Wörter hin, new String[]{&quot;a&quot;, &quot;b&quot;}</source>
        <translation>new String[n] fills the array with null, no word – Torvex does not take this: write the words down, new String[]{&quot;a&quot;, &quot;b&quot;}</translation>
    </message>
    <message>
        <source>„%1“ wird hier um 1 verändert und kommt in derselben Anweisung noch einmal vor: welchen Wert es dort hat, hinge von der Reihenfolge ab, in der Java rechnet. Schreibe das „%2“ als eigene Anweisung</source>
        <translation>“%1” is changed by 1 here and appears again in the same statement: which value it has there would depend on the order in which Java computes. Write the “%2” as a statement of its own</translation>
    </message>
    <message>
        <source>Ein String ändert sich nie: setze einen neuen zusammen, etwa s = s.substring(0, i) + c + s.substring(i + 1)</source>
        <translation>A String never changes: put a new one together, such as s = s.substring(0, i) + c + s.substring(i + 1)</translation>
    </message>
    <message>
        <source>Über einen String läuft for-each in Java nicht: for (char c : s.toCharArray()) läuft über seine Zeichen (for-each not applicable to expression type)</source>
        <translation>In Java, for-each does not run over a String: for (char c : s.toCharArray()) runs over its characters (for-each not applicable to expression type)</translation>
    </message>
    <message>
        <source>for-each läuft über ein Array, hier steht %1 (for-each not applicable to expression type)</source>
        <translation>for-each runs over an array, here is %1 (for-each not applicable to expression type)</translation>
    </message>
    <message>
        <source>Arrays aus Arrays (int[][]) nimmt Torvex nicht: es nimmt Arrays von int, long, boolean und String</source>
        <translation>Torvex does not take arrays of arrays (int[][]): it takes arrays of int, long, boolean and String</translation>
    </message>
    <message>
        <source>Mit char rechnet Torvex nicht: ein char ist hier ein Zeichen, keine Zahl wie in Java (&apos;0&apos; ist 48). Vergleichen geht (c == &apos;a&apos;), anhängen an einen String auch (&quot;&quot; + c)</source>
        <translation>Torvex does not compute with char: here a char is a character, not a number as in Java (&apos;0&apos; is 48). Comparing works (c == &apos;a&apos;), and so does appending to a String (&quot;&quot; + c)</translation>
    </message>
    <message>
        <source>Beliebig viele Argumente (…) nimmt Torvex nicht: jede Methode hat feste Parameter; nimm ein Array, etwa int[] a</source>
        <translation>Torvex does not take any number of arguments (…): every method has fixed parameters; take an array, such as int[] a</translation>
    </message>
    <message>
        <source>char[] nimmt Torvex nicht: nimm einen String, seine Zeichen liest s.charAt(i)</source>
        <translation>Torvex does not take char[]: take a String, whose characters s.charAt(i) reads</translation>
    </message>
    <message>
        <source>void[] ist kein Typ</source>
        <translation>void[] is no type</translation>
    </message>
    <message>
        <source>Ein Array von %1 nimmt Torvex nicht: es nimmt Arrays von int, long, boolean und String</source>
        <translation>Torvex does not take an array of %1: it takes arrays of int, long, boolean and String</translation>
    </message>
    <message>
        <source>Character ist ein Objekt um einen einfachen Wert: nimm char</source>
        <translation>Character is an object around a simple value: take char</translation>
    </message>
    <message>
        <source>„%1“ ist kein Typ, den Torvex kennt: int, long, boolean, BigInteger, String, char, Arrays davon oder void</source>
        <translation>“%1” is no type Torvex knows: int, long, boolean, BigInteger, String, char, arrays of them or void</translation>
    </message>
    <message>
        <source>Nach \u stehen genau vier Hexziffern, etwa \u00e4 (illegal unicode escape)</source>
        <translation>\u is followed by exactly four hex digits, such as \u00e4 (illegal unicode escape)</translation>
    </message>
    <message>
        <source>Dieses \u-Zeichen liest Java, bevor es den Text liest, als echtes Anführungszeichen, Backslash oder Zeilenende: schreibe \&quot;, \&apos;, \\ oder \n</source>
        <translation>Java reads this \u character before it reads the text, as a real quotation mark, backslash or line end: write \&quot;, \&apos;, \\ or \n</translation>
    </message>
    <message>
        <source>Ein Zeichen außerhalb der Grundebene von Unicode (etwa ein Emoji) zählt Java als zwei char; das nimmt Torvex nicht</source>
        <translation>Java counts a character outside Unicode’s basic plane (such as an emoji) as two chars; Torvex does not take this</translation>
    </message>
    <message>
        <source>„\%1“ ist in Java kein Zeichen (illegal escape character): es gibt \n, \t, \&quot;, \&apos; und \\</source>
        <translation>“\%1” is no character in Java (illegal escape character): there are \n, \t, \&quot;, \&apos; and \\</translation>
    </message>
    <message>
        <source>Ein Array schreibt Java als seine Adresse (etwa [I@1b6d3586), nicht seine Werte: Arrays.toString(a) schreibt sie</source>
        <translation>Java writes an array as its address (such as [I@1b6d3586), not its values: Arrays.toString(a) writes them</translation>
    </message>
    <message>
        <source>Ein char ist kein String: String.valueOf(c) oder &quot;&quot; + c macht daraus einen (incompatible types)</source>
        <translation>A char is no String: String.valueOf(c) or &quot;&quot; + c makes one of it (incompatible types)</translation>
    </message>
    <message>
        <source>Ein String ist kein char: ein Zeichen daraus liest s.charAt(i) (incompatible types)</source>
        <translation>A String is no char: s.charAt(i) reads a character of it (incompatible types)</translation>
    </message>
    <message>
        <source>Die String-Methode „%1“ kennt Torvex nicht; es kennt length, charAt, substring, equals, isEmpty und compareTo</source>
        <translation>Torvex does not know the String method “%1”; it knows length, charAt, substring, equals, isEmpty and compareTo</translation>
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
    <message>
        <source>Die Datei ist zu groß für eine Lektion (mehr als %1 Bytes)</source>
        <translation>The file is too large for a lesson (more than %1 bytes)</translation>
    </message>
    <message>
        <source>„schreibweise Tafel“, „schreibweise Python“ oder „schreibweise Java“ erwartet</source>
        <translation>“schreibweise Tafel”, “schreibweise Python” or “schreibweise Java” expected</translation>
    </message>
    <message>
        <source>Die Schreibweise steht schon weiter oben</source>
        <translation>The notation is already given further up</translation>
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
    <message>
        <source>Ausdruck zu lang: zu viele Rechenzeichen hintereinander (Klammern um Teile helfen)</source>
        <translation>expression too long: too many operators in a row (parentheses around parts help)</translation>
    </message>
    <message>
        <source> – definiert ist „%1“</source>
        <translation> – defined is “%1”</translation>
    </message>
    <message>
        <source>Keine Definition: schreibe etwa „f(n) = 1 falls n = 0; n · f(n − 1) sonst“</source>
        <translation>No definition: write, for example, “f(n) = 1 falls n = 0; n · f(n − 1) sonst”</translation>
    </message>
    <message>
        <source> – Fälle schreibt man mit „falls“ und „sonst“: „1 falls n = 0; n · f(n − 1) sonst“</source>
        <translation> – cases are written with “falls” (if) and “sonst” (otherwise): “1 falls n = 0; n · f(n − 1) sonst”</translation>
    </message>
    <message>
        <source> – das sieht nach Python oder Java aus; hier gilt die Schreibweise der Tafel: „f(n) = 1 falls n = 0; n · f(n − 1) sonst“</source>
        <translation> – this looks like Python or Java; here the board notation applies: “f(n) = 1 falls n = 0; n · f(n − 1) sonst”</translation>
    </message>
    <message>
        <source> – malnehmen schreibt man mit „·“ oder „*“</source>
        <translation> – multiplication is written “·” or “*”</translation>
    </message>
    <message>
        <source> – zwischen Zahl und Name steht ein Malzeichen: „2 · n“ oder „2 * n“</source>
        <translation> – a number and a name need a multiplication sign between them: “2 · n” or “2 * n”</translation>
    </message>
    <message>
        <source> – ein einzelnes „=“ vergleicht schon: „n = 0“</source>
        <translation> – a single “=” already compares: “n = 0”</translation>
    </message>
    <message>
        <source> – „kleiner oder gleich“ schreibt man „≤“ oder „&lt;=“</source>
        <translation> – “less than or equal” is written “≤” or “&lt;=”</translation>
    </message>
    <message>
        <source> – „größer oder gleich“ schreibt man „≥“ oder „&gt;=“</source>
        <translation> – “greater than or equal” is written “≥” or “&gt;=”</translation>
    </message>
    <message>
        <source> – Potenzen schreibt man mit „^“: „n ^ 2“</source>
        <translation> – powers are written with “^”: “n ^ 2”</translation>
    </message>
    <message>
        <source>Nach dem Aufruf steht nichts mehr</source>
        <translation>Nothing may follow the call</translation>
    </message>
    <message>
        <source> – eine „)“ zu viel: zu ihr gehört keine „(“</source>
        <translation> – one “)” too many: no “(” belongs to it</translation>
    </message>
    <message>
        <source> – „%1“ sind hier zwei Zahlen; eine Dezimalzahl schreibt man mit Punkt: „%2“</source>
        <translation> – “%1” are two numbers here; a decimal is written with a point: “%2”</translation>
    </message>
    <message>
        <source> – eine weitere Zeile einer Definition beginnt mit „=“: „= %1“</source>
        <translation> – a further line of a definition begins with “=”: “= %1”</translation>
    </message>
    <message>
        <source>„%1“ ist schon ein Parameter: nimm einen anderen Namen</source>
        <translation>“%1” is a parameter already: take another name</translation>
    </message>
    <message>
        <source>Zahl, Wort oder Liste erwartet</source>
        <translation>number, word or list expected</translation>
    </message>
    <message>
        <source>„]“ erwartet</source>
        <translation>“]” expected</translation>
    </message>
    <message>
        <source>Das Wort endet nicht: „&quot;“ fehlt am Ende (ein Wort steht auf einer Zeile)</source>
        <translation>The word does not end: “&quot;” is missing at its end (a word stands on one line)</translation>
    </message>
    <message>
        <source>Das Wort endet nicht: „““ fehlt am Ende (ein Wort steht auf einer Zeile)</source>
        <translation>The word does not end: ““” is missing at its end (a word stands on one line)</translation>
    </message>
    <message>
        <source>Nach „\“ steht in einem Wort „&quot;“, „\“, „n“ oder „t“</source>
        <translation>In a word, “\” is followed by “&quot;”, “\”, “n” or “t”</translation>
    </message>
    <message>
        <source>„in“ erwartet: [x für x in liste]</source>
        <translation>“in” expected: [x für x in liste]</translation>
    </message>
    <message>
        <source>Name erwartet: [x für x in liste]</source>
        <translation>name expected: [x für x in liste]</translation>
    </message>
    <message>
        <source>„%1“ erwartet mindestens 1 Argument</source>
        <translation>“%1” expects at least 1 argument</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>Aufruf %1, Tiefe %2</source>
        <translation>Call %1, depth %2</translation>
    </message>
    <message>
        <source>, 1 Aufruf</source>
        <translation>, 1 call</translation>
    </message>
    <message>
        <source>, %1 Aufrufe</source>
        <translation>, %1 calls</translation>
    </message>
    <message>
        <source>, gibt %1 zurück</source>
        <translation>, returns %1</translation>
    </message>
    <message>
        <source>, Basisfall</source>
        <translation>, base case</translation>
    </message>
    <message>
        <source>, Überlauf: aus übergelaufenen Summen gebaut</source>
        <translation>, overflow: built from overflowed sums</translation>
    </message>
    <message>
        <source>, Überlauf: wahrer Wert %1</source>
        <translation>, overflow: true value %1</translation>
    </message>
    <message>
        <source>, mathematisch %1</source>
        <translation>, mathematically %1</translation>
    </message>
    <message>
        <source>, bricht ab mit der Meldung „%1“</source>
        <translation>, stops with the message “%1”</translation>
    </message>
    <message>
        <source>, läuft noch</source>
        <translation>, still running</translation>
    </message>
    <message>
        <source>, aktueller Aufruf</source>
        <translation>, current call</translation>
    </message>
    <message>
        <source>  ⚠ Überlauf</source>
        <translation>  ⚠ overflow</translation>
    </message>
    <message>
        <source>  (mathematisch %1)</source>
        <translation>  (mathematically %1)</translation>
    </message>
    <message>
        <source>  (Basisfall)</source>
        <translation>  (base case)</translation>
    </message>
    <message>
        <source>Aufrufe</source>
        <translation>Calls</translation>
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
    <message>
        <source>n = Länge von %1</source>
        <translation>n = length of %1</translation>
    </message>
    <message>
        <source>%1 ist für jedes n das Wort aus n-mal dem Buchstaben a; für n = %2: %3.</source>
        <translation>For each n, %1 is the word of n times the letter a; for n = %2: %3.</translation>
    </message>
    <message>
        <source>%1 ist für jedes n die Liste der Zahlen 1 bis n in fester Zufallsreihenfolge, bei jeder Zählung dieselbe; für n = %2: %3.</source>
        <translation>For each n, %1 is the list of the numbers 1 to n in a fixed random order, the same in every count; for n = %2: %3.</translation>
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
    <message>
        <source>Das Vorbereiten des Bildes ist abgebrochen.</source>
        <translation>Preparing the picture was cancelled.</translation>
    </message>
</context>
<context>
    <name>PicturePane</name>
    <message>
        <source>Kein Bild: die Definitionen ziehen keine Scheiben und zeichnen nicht.</source>
        <translation>No picture: the definitions move no discs and draw nothing.</translation>
    </message>
    <message>
        <source>Züge: %1 von %2</source>
        <translation>Moves: %1 of %2</translation>
    </message>
    <message>
        <source>Schritte vor: %1 von %2</source>
        <translation>Forward steps: %1 of %2</translation>
    </message>
    <message>
        <source>Eine größere Scheibe liegt auf einer kleineren.</source>
        <translation>A larger disc lies on a smaller one.</translation>
    </message>
    <message>
        <source>Gezeichnet sind nur die ersten %1 Schritte vor.</source>
        <translation>Only the first %1 forward steps are drawn.</translation>
    </message>
    <message>
        <source>Die Zeichnung wird vorbereitet …</source>
        <translation>Preparing the drawing …</translation>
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
    <name>Python</name>
    <message>
        <source>%1 erwartet</source>
        <translation>%1 expected</translation>
    </message>
    <message>
        <source>Die Funktion ist zu lang</source>
        <translation>The function is too long</translation>
    </message>
    <message>
        <source>Mehrere Werte mit Komma (ein Tupel) nimmt Torvex noch nicht</source>
        <translation>Torvex does not take several values with commas (a tuple) yet</translation>
    </message>
    <message>
        <source>Hier steht „=“, links davon aber kein Name: „%1“ kann man nichts zuweisen</source>
        <translation>There is a “=” here, but no name to its left: nothing can be assigned to “%1”</translation>
    </message>
    <message>
        <source>„%1“ ist kein Wort von Python, und danach steht noch etwas – gemeint ist wohl „%2“ (invalid syntax)</source>
        <translation>“%1” is not a word of Python, and something follows it – “%2” is probably meant (invalid syntax)</translation>
    </message>
    <message>
        <source>Nach „%1“ steht noch etwas: fehlt ein Rechenzeichen, ein Komma oder eine Klammer? (invalid syntax)</source>
        <translation>Something follows “%1”: is an operator, a comma or a parenthesis missing? (invalid syntax)</translation>
    </message>
    <message>
        <source>Hier endet die Anweisung, es folgt aber noch etwas (invalid syntax)</source>
        <translation>The statement ends here, but something follows (invalid syntax)</translation>
    </message>
    <message>
        <source>Zum Vergleichen schreibt man „==“; ein einzelnes „=“ weist einen Wert zu</source>
        <translation>To compare, write “==”; a single “=” assigns a value</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Doppelpunkt (expected &apos;:&apos;)</source>
        <translation>The colon is missing after “%1” (expected &apos;:&apos;)</translation>
    </message>
    <message>
        <source>Nach „%1:“ fehlt der eingerückte Block, der dazugehört (expected an indented block)</source>
        <translation>The indented block that belongs to “%1:” is missing (expected an indented block)</translation>
    </message>
    <message>
        <source>Zu tief verschachtelt</source>
        <translation>Nested too deeply</translation>
    </message>
    <message>
        <source>Diese Zeile ist eingerückt, ohne dass davor ein Block mit „:“ beginnt (unexpected indent)</source>
        <translation>This line is indented, but no block begins with “:” before it (unexpected indent)</translation>
    </message>
    <message>
        <source>„%1“ ohne „if“ davor auf derselben Einrückung</source>
        <translation>“%1” without an “if” before it at the same indentation</translation>
    </message>
    <message>
        <source>Eine Funktion in einer Funktion</source>
        <translation>A function inside a function</translation>
    </message>
    <message>
        <source>„else“ nach einer Schleife nimmt Torvex nicht</source>
        <translation>Torvex does not take “else” after a loop</translation>
    </message>
    <message>
        <source>Zu viele „elif“ hintereinander</source>
        <translation>Too many “elif” in a row</translation>
    </message>
    <message>
        <source>Statt „else if“ schreibt man in Python „elif“</source>
        <translation>In Python, “else if” is written “elif”</translation>
    </message>
    <message>
        <source>Name der Laufvariable</source>
        <translation>Name of the loop variable</translation>
    </message>
    <message>
        <source>Mehrere Laufvariablen</source>
        <translation>Several loop variables</translation>
    </message>
    <message>
        <source>„in“ erwartet: for i in range(…)</source>
        <translation>“in” expected: for i in range(…)</translation>
    </message>
    <message>
        <source>range(…) nimmt keine Schlüsselwort-Argumente</source>
        <translation>range(…) takes no keyword arguments</translation>
    </message>
    <message>
        <source>range(…) erwartet 1 bis 3 Argumente, nicht %1</source>
        <translation>range(…) expects 1 to 3 arguments, not %1</translation>
    </message>
    <message>
        <source>„%1“ steht außerhalb einer Schleife (&apos;%1&apos; outside loop)</source>
        <translation>“%1” stands outside a loop (&apos;%1&apos; outside loop)</translation>
    </message>
    <message>
        <source>„%1“ beginnt eine eigene Zeile; nach „:“ oder „;“ steht hier nur eine einfache Anweisung (invalid syntax)</source>
        <translation>“%1” begins a line of its own; after “:” or “;” only a simple statement may stand here (invalid syntax)</translation>
    </message>
    <message>
        <source>Diese Zeile rechnet nur etwas aus und tut nichts damit – fehlt „return“ oder eine Zuweisung?</source>
        <translation>This line only computes something and does nothing with it – is “return” or an assignment missing?</translation>
    </message>
    <message>
        <source>„%1“ ändert eine Variable außerhalb der Funktion</source>
        <translation>“%1” changes a variable outside the function</translation>
    </message>
    <message>
        <source>„%1“ behandelt Fehler</source>
        <translation>“%1” handles errors</translation>
    </message>
    <message>
        <source>„with“ öffnet Dateien und andere Dinge</source>
        <translation>“with” opens files and other things</translation>
    </message>
    <message>
        <source>Eine Klasse („class“)</source>
        <translation>A class (“class”)</translation>
    </message>
    <message>
        <source>„lambda“ macht eine Funktion zum Wert</source>
        <translation>“lambda” makes a function a value</translation>
    </message>
    <message>
        <source>„%1“ unterbricht eine Funktion</source>
        <translation>“%1” interrupts a function</translation>
    </message>
    <message>
        <source>„import“ in einer Funktion</source>
        <translation>“import” inside a function</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>print(…) gibt nichts zurück; es steht als eigene Zeile</source>
        <translation>print(…) returns nothing; it stands as a line of its own</translation>
    </message>
    <message>
        <source>print(…, %1=…)</source>
        <translation>print(…, %1=…)</translation>
    </message>
    <message>
        <source>„%1=“ nimmt in Torvex nur einen festen Text wie &quot; &quot;</source>
        <translation>In Torvex, “%1=” only takes a fixed string such as &quot; &quot;</translation>
    </message>
    <message>
        <source>Bit-Operationen nimmt Torvex nicht</source>
        <translation>Torvex does not take bit operations</translation>
    </message>
    <message>
        <source>„%1“ steht links zweimal</source>
        <translation>“%1” stands twice on the left</translation>
    </message>
    <message>
        <source>Mehrere „=“ in einer Zuweisung nimmt Torvex nicht: schreibe eine Zeile je Variable</source>
        <translation>Torvex does not take several “=” in one assignment: write one line per variable</translation>
    </message>
    <message>
        <source>Links stehen %1 Namen, rechts %2 Werte</source>
        <translation>%1 names on the left, %2 values on the right</translation>
    </message>
    <message>
        <source>Name der Funktion</source>
        <translation>Name of the function</translation>
    </message>
    <message>
        <source>„(“ erwartet: def name(parameter):</source>
        <translation>“(” expected: def name(parameter):</translation>
    </message>
    <message>
        <source>Parameter mit * oder / (wie *args)</source>
        <translation>Parameters with * or / (such as *args)</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Ein Parameter mit Vorgabewert (n=0)</source>
        <translation>A parameter with a default value (n=0)</translation>
    </message>
    <message>
        <source>„,“ oder „)“ erwartet</source>
        <translation>“,” or “)” expected</translation>
    </message>
    <message>
        <source>Auf der obersten Ebene nimmt Torvex nur Funktionen (def), Aufrufe wie „print(fib(10))“, Konstanten wie „N = 10“ und import turtle</source>
        <translation>At the top level, Torvex only takes functions (def), calls such as “print(fib(10))”, constants such as “N = 10” and import turtle</translation>
    </message>
    <message>
        <source>Eine Schleife auf oberster Ebene läuft nur zwischen festen ganzen Zahlen</source>
        <translation>A loop at the top level only runs between fixed whole numbers</translation>
    </message>
    <message>
        <source>range(…) mit Schrittweite 0 (range() arg 3 must not be zero)</source>
        <translation>range(…) with step 0 (range() arg 3 must not be zero)</translation>
    </message>
    <message>
        <source>Name eines Moduls</source>
        <translation>Name of a module</translation>
    </message>
    <message>
        <source>Das Modul „%1“ (nur turtle und math gehen)</source>
        <translation>The module “%1” (only turtle and math work)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>„import“ erwartet</source>
        <translation>“import” expected</translation>
    </message>
    <message>
        <source>Auf oberster Ebene druckt print(…) nur Aufrufe wie „print(fib(10))“ und Texte</source>
        <translation>At the top level, print(…) only prints calls such as “print(fib(10))” and strings</translation>
    </message>
    <message>
        <source>„%1“ wird hier ein zweites Mal gesetzt; Torvex nimmt Konstanten, die einmal gesetzt werden</source>
        <translation>“%1” is set a second time here; Torvex takes constants that are set once</translation>
    </message>
    <message>
        <source>Die Schildkröte zeichnet hier außerhalb einer Funktion; Torvex zeigt, was Funktionen zeichnen: rufe sie hier nur auf</source>
        <translation>The turtle draws outside a function here; Torvex shows what functions draw: only call them here</translation>
    </message>
    <message>
        <source>Keine Funktion: schreibe etwa „def f(n):“ und darunter eingerückt ihren Körper</source>
        <translation>No function: write, say, “def f(n):” and its body indented below it</translation>
    </message>
    <message>
        <source>„%1“ wird erst in Zeile %2 definiert; hier kennt Python es noch nicht (NameError)</source>
        <translation>“%1” is only defined in line %2; Python does not know it here yet (NameError)</translation>
    </message>
    <message>
        <source>„%1“ ist außerhalb der Funktion gesetzt, und die Funktion setzt es hier neu</source>
        <translation>“%1” is set outside the function, and the function sets it anew here</translation>
    </message>
    <message>
        <source>„%1“ ohne Klammern macht die Funktion zum Wert</source>
        <translation>“%1” without parentheses makes the function a value</translation>
    </message>
    <message>
        <source>„%1“ ist eine Variable außerhalb der Funktion</source>
        <translation>“%1” is a variable outside the function</translation>
    </message>
    <message>
        <source>Unbekannter Name „%1“: er bekommt vorher nirgends einen Wert (NameError)</source>
        <translation>Unknown name “%1”: it is given no value anywhere before (NameError)</translation>
    </message>
    <message>
        <source>input() fragt nach einer Eingabe</source>
        <translation>input() asks for input</translation>
    </message>
    <message>
        <source>open() liest und schreibt Dateien</source>
        <translation>open() reads and writes files</translation>
    </message>
    <message>
        <source>Die eingebaute Funktion „%1“ nimmt Torvex hier nicht</source>
        <translation>Torvex does not take the built-in function “%1” here</translation>
    </message>
    <message>
        <source>„%1“ stellt das Fenster der Schildkröte ein und gehört auf die oberste Ebene, nicht in eine Funktion</source>
        <translation>“%1” sets up the turtle&apos;s window and belongs at the top level, not in a function</translation>
    </message>
    <message>
        <source>„%1“ rechnet mit Kommazahlen</source>
        <translation>“%1” computes with decimal numbers</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung, die Torvex zeichnet (forward, back, left, right, penup, pendown)</source>
        <translation>“%1” is not a movement Torvex draws (forward, back, left, right, penup, pendown)</translation>
    </message>
    <message>
        <source>Zu wenig Speicher, um diesen Text zu lesen</source>
        <translation>Not enough memory to read this text</translation>
    </message>
    <message>
        <source>%1 – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis nur von ihren Argumenten abhängt</source>
        <translation>%1 – Torvex does not take this: it shows functions whose result depends on their arguments alone</translation>
    </message>
    <message>
        <source>„)“ erwartet</source>
        <translation>“)” expected</translation>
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
        <source>„else“ erwartet: ein bedingter Ausdruck lautet „a if Bedingung else b“</source>
        <translation>“else” expected: a conditional expression reads “a if condition else b”</translation>
    </message>
    <message>
        <source>Dictionaries und Mengen ({…}) nimmt Torvex noch nicht</source>
        <translation>Torvex does not take dictionaries and sets ({…}) yet</translation>
    </message>
    <message>
        <source>„yield“ und „await“ unterbrechen eine Funktion</source>
        <translation>“yield” and “await” interrupt a function</translation>
    </message>
    <message>
        <source>Kommazahlen wie 2.5 nimmt Torvex nicht: es rechnet genau, nur mit ganzen Zahlen</source>
        <translation>Torvex does not take decimal numbers such as 2.5: it computes exactly, with whole numbers only</translation>
    </message>
    <message>
        <source>„is“ fragt, ob zwei Werte dasselbe Objekt sind; Zahlen vergleicht man mit „==“</source>
        <translation>“is” asks whether two values are the same object; numbers are compared with “==”</translation>
    </message>
    <message>
        <source>Zuweisungen mit „:=“ nimmt Torvex nicht: schreibe eine eigene Zeile</source>
        <translation>Torvex does not take assignments with “:=”: write a line of its own</translation>
    </message>
    <message>
        <source>Ausdruck zu tief verschachtelt (Klammern um Teile helfen nicht: kürzer schreiben oder Zwischenwerte in Variablen)</source>
        <translation>Expression nested too deeply (parentheses around parts do not help: write it shorter or keep intermediate values in variables)</translation>
    </message>
    <message>
        <source>In einer Vergleichskette wie „0 &lt;= f(n) &lt; 10“ rechnet Python den mittleren Teil nur einmal aus; rechne ihn vorher in eine Variable</source>
        <translation>In a chain of comparisons such as “0 &lt;= f(n) &lt; 10”, Python computes the middle part only once; compute it into a variable first</translation>
    </message>
    <message>
        <source>Eine ganze Zahl beginnt nicht mit 0 (leading zeros in decimal integer literals are not permitted)</source>
        <translation>A whole number does not begin with 0 (leading zeros in decimal integer literals are not permitted)</translation>
    </message>
    <message>
        <source>Unvollständige Escape-Sequenz in diesem Text</source>
        <translation>Incomplete escape sequence in this string</translation>
    </message>
    <message>
        <source>Zeichen mit Namen (\N{…}) nimmt Torvex nicht</source>
        <translation>Torvex does not take characters by name (\N{…})</translation>
    </message>
    <message>
        <source>Bytes (b&quot;…&quot;) nimmt Torvex nicht</source>
        <translation>Torvex does not take bytes (b&quot;…&quot;)</translation>
    </message>
    <message>
        <source>„%1“ ist kein Präfix eines Texts in Python</source>
        <translation>“%1” is not a string prefix in Python</translation>
    </message>
    <message>
        <source>f-Strings zu tief ineinander</source>
        <translation>f-strings nested too deeply</translation>
    </message>
    <message>
        <source>Eine einzelne „}“ im f-String: als Zeichen schreibt man „}}“ (f-string: single &apos;}&apos; is not allowed)</source>
        <translation>A single “}” in the f-string: as a character it is written “}}” (f-string: single &apos;}&apos; is not allowed)</translation>
    </message>
    <message>
        <source>Im f-String fehlt die „}“ zu dieser „{“ (f-string: expecting &apos;}&apos;)</source>
        <translation>The “}” for this “{” is missing in the f-string (f-string: expecting &apos;}&apos;)</translation>
    </message>
    <message>
        <source>Formatangaben wie {x:5} oder {x!r} im f-String nimmt Torvex nicht</source>
        <translation>Torvex does not take formatting such as {x:5} or {x!r} in f-strings</translation>
    </message>
    <message>
        <source>Leere {} im f-String (f-string: empty expression not allowed)</source>
        <translation>Empty {} in the f-string (f-string: empty expression not allowed)</translation>
    </message>
    <message>
        <source>{x=} im f-String nimmt Torvex nicht: schreibe den Namen davor</source>
        <translation>Torvex does not take {x=} in f-strings: write the name before it</translation>
    </message>
    <message>
        <source>Im f-String steht zwischen { und } mehr als ein Ausdruck</source>
        <translation>There is more than one expression between { and } in the f-string</translation>
    </message>
    <message>
        <source>„str“ erwartet hier 1 Argument</source>
        <translation>“str” expects 1 argument here</translation>
    </message>
    <message>
        <source>Das Schlüsselwort-Argument „%1=…“</source>
        <translation>The keyword argument “%1=…”</translation>
    </message>
    <message>
        <source>Nach einem Schlüsselwort-Argument (name=…) kommt kein Argument ohne Namen mehr (positional argument follows keyword argument)</source>
        <translation>No argument without a name may follow a keyword argument (name=…) (positional argument follows keyword argument)</translation>
    </message>
    <message>
        <source>Dieser Text in %1 wird nie geschlossen (unterminated triple-quoted string literal)</source>
        <translation>This string in %1 is never closed (unterminated triple-quoted string literal)</translation>
    </message>
    <message>
        <source>Dieser Text wird in seiner Zeile nicht mit %1 geschlossen (unterminated string literal)</source>
        <translation>This string is not closed with %1 in its line (unterminated string literal)</translation>
    </message>
    <message>
        <source>Nach „\“ darf in der Zeile nichts mehr stehen (unexpected character after line continuation character)</source>
        <translation>Nothing may follow “\” in its line (unexpected character after line continuation character)</translation>
    </message>
    <message>
        <source>Die Einrückung mischt Tabulatoren und Leerzeichen so, dass sie nicht eindeutig ist (TabError) – rücke nur mit Leerzeichen ein</source>
        <translation>The indentation mixes tabs and spaces so that it is ambiguous (TabError) – indent with spaces only</translation>
    </message>
    <message>
        <source>Zu tief eingerückt (höchstens %1 Stufen)</source>
        <translation>Indented too deeply (at most %1 levels)</translation>
    </message>
    <message>
        <source>Diese Zeile ist weniger eingerückt, aber auf keine Stufe einer Zeile davor (unindent does not match any outer indentation level)</source>
        <translation>This line is indented less, but to no level of a line before it (unindent does not match any outer indentation level)</translation>
    </message>
    <message>
        <source>Zu „%1“ gehört keine öffnende Klammer (unmatched &apos;%1&apos;)</source>
        <translation>No opening bracket belongs to “%1” (unmatched &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>„%1“ schließt nicht die „%2“ aus Zeile %3</source>
        <translation>“%1” does not close the “%2” from line %3</translation>
    </message>
    <message>
        <source>Diese „%1“ wird nie geschlossen (&apos;%1&apos; was never closed)</source>
        <translation>This “%1” is never closed (&apos;%1&apos; was never closed)</translation>
    </message>
    <message>
        <source>Attribute (wie math.pi)</source>
        <translation>Attributes (such as math.pi)</translation>
    </message>
    <message>
        <source>Das Ergebnis eines Aufrufs wird hier aufgerufen, eine Funktion als Wert</source>
        <translation>The result of a call is called here, a function as a value</translation>
    </message>
    <message>
        <source>Argumente mit * oder **</source>
        <translation>Arguments with * or **</translation>
    </message>
    <message>
        <source>Bit-Operationen wie ~</source>
        <translation>Bit operations such as ~</translation>
    </message>
    <message>
        <source>„^“ ist in Python ein Bit-Operator; Potenzen schreibt man mit „**“, etwa n ** 2</source>
        <translation>In Python, “^” is a bit operator; powers are written with “**”, such as n ** 2</translation>
    </message>
    <message>
        <source>„%1“ heißt in Python „%2“</source>
        <translation>In Python, “%1” is written “%2”</translation>
    </message>
    <message>
        <source>Bit-Operationen (&amp;, |, &lt;&lt;, &gt;&gt;)</source>
        <translation>Bit operations (&amp;, |, &lt;&lt;, &gt;&gt;)</translation>
    </message>
    <message>
        <source>Zwischen Zahl und Name steht ein Malzeichen: „%1 * %2“ (invalid decimal literal)</source>
        <translation>A number and a name need a multiplication sign between them: “%1 * %2” (invalid decimal literal)</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ gibt es in Python nicht, man schreibt „%2“ (invalid character)</source>
        <translation>Python has no character “%1”; write “%2” (invalid character)</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ gehört hier nicht hin (invalid character)</source>
        <translation>The character “%1” does not belong here (invalid character)</translation>
    </message>
    <message>
        <source>Dieser Text lässt sich nicht lesen</source>
        <translation>This text cannot be read</translation>
    </message>
    <message>
        <source>„%1“ wird erst in Zeile %2 gesetzt, nach dem ersten Aufruf in Zeile %3 (NameError)</source>
        <translation>“%1” is only set in line %2, after the first call in line %3 (NameError)</translation>
    </message>
    <message>
        <source>„=“ erwartet</source>
        <translation>“=” expected</translation>
    </message>
    <message>
        <source>Einem Teil wie r[a:b] lässt sich nichts zuweisen: baue die Liste neu, etwa r = r[:a] + neu + r[b:]</source>
        <translation>Nothing can be assigned to a part such as r[a:b]: build the list anew, say r = r[:a] + new + r[b:]</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nichts zuweisen: nur einem Namen oder einem Element r[i] einer Liste, die die Funktion selbst anlegt</source>
        <translation>Nothing can be assigned to “%1”: only to a name or to an element r[i] of a list the function makes itself</translation>
    </message>
    <message>
        <source>Rechne den Index vorher in eine Variable: r[i] += x rechnet ihn hier zweimal</source>
        <translation>Compute the index into a variable first: r[i] += x computes it twice here</translation>
    </message>
    <message>
        <source>„%1“ ändert die Liste „%2“, mit der die Funktion aufgerufen wurde. Torvex zeigt jeden Aufruf mit seinen Argumenten; geändert wäre sie nicht mehr die Liste des Aufrufs. Lege eine neue Liste an und ändere die, etwa r = %2[:] oder r = %2 + [x]</source>
        <translation>“%1” changes the list “%2” the function was called with. Torvex shows every call with its arguments; changed, it would no longer be the list of the call. Make a new list and change that, say r = %2[:] or r = %2 + [x]</translation>
    </message>
    <message>
        <source>„%1“ ändert „%2“, und „%2“ kann nach Zeile %3 eine Liste halten, die auch anderswo steht, etwa eine, mit der die Funktion aufgerufen wurde. Torvex zeigt jeden Aufruf mit seinen Argumenten; ändern lässt sich nur eine Liste, die die Funktion selbst anlegt: mit […], +, einem Teil wie l[:] oder einer Comprehension</source>
        <translation>“%1” changes “%2”, and after line %3 “%2” may hold a list that is held elsewhere too, such as one the function was called with. Torvex shows every call with its arguments; only a list the function makes itself can be changed: with […], +, a part such as l[:] or a comprehension</translation>
    </message>
    <message>
        <source>„%1“ ändert „%2“, das in Zeile %3 auch anderswo abgelegt wird (in einer Variable, einer Liste oder als Liste einer Schleife): Python zeigte die Änderung dort mit, Torvex rechnet mit Listen als Werten. Ändere eine eigene Kopie, etwa r = %2[:]</source>
        <translation>“%1” changes “%2”, which line %3 keeps elsewhere too (in a variable, a list or as the list of a loop): Python would show the change there as well, Torvex computes with lists as values. Change a copy of your own, say r = %2[:]</translation>
    </message>
    <message>
        <source>„%1“ gibt nichts zurück (None): r.append(x) steht als eigene Zeile</source>
        <translation>“%1” returns nothing (None): r.append(x) stands on a line of its own</translation>
    </message>
    <message>
        <source>„%1“ ändert „%2“, das die Funktion nicht selbst als Liste anlegt; ändern lässt sich nur eine eigene Liste, etwa nach %2 = []</source>
        <translation>“%1” changes “%2”, which the function does not make as a list itself; only a list of its own can be changed, say after %2 = []</translation>
    </message>
    <message>
        <source>„]“ erwartet</source>
        <translation>“]” expected</translation>
    </message>
    <message>
        <source>Index erwartet: l[i], l[i:j], l[i:] oder l[:j]</source>
        <translation>Index expected: l[i], l[i:j], l[i:] or l[:j]</translation>
    </message>
    <message>
        <source>Name der Laufvariable erwartet</source>
        <translation>Name of the loop variable expected</translation>
    </message>
    <message>
        <source>„in“ erwartet: [x for x in l]</source>
        <translation>“in” expected: [x for x in l]</translation>
    </message>
    <message>
        <source>Teile mit Schrittweite wie s[::-1] nimmt Torvex nicht: Torvex zeigt die Rekursion, etwa umkehren(s[1:]) + s[0]</source>
        <translation>Torvex does not take parts with a step such as s[::-1]: Torvex shows the recursion, say reverse(s[1:]) + s[0]</translation>
    </message>
    <message>
        <source>Eine Comprehension nimmt Torvex mit einem „for“ und höchstens einem „if“ (zwei Bedingungen verbindet „and“; für ein zweites „for“ schreibe eine Schleife)</source>
        <translation>Torvex takes a comprehension with one “for” and at most one “if” (“and” joins two conditions; for a second “for” write a loop)</translation>
    </message>
    <message>
        <source>Einen Generator (… for … in …) in runden Klammern nimmt Torvex nicht; eine Liste schreibt man [… for … in …]</source>
        <translation>Torvex does not take a generator (… for … in …) in round brackets; a list is written [… for … in …]</translation>
    </message>
    <message>
        <source>Ein Aufruf auf oberster Ebene nimmt als Argumente nur ganze Zahlen, True, False, Wörter, Listen davon und Konstanten wie N</source>
        <translation>A call at the top level only takes whole numbers, True, False, words, lists of them and constants such as N as arguments</translation>
    </message>
    <message>
        <source>Ein Wort mit Zeilenumbruch, Tabulator oder einem anderen Steuerzeichen nimmt Torvex als Argument auf oberster Ebene nicht: das Aufruffeld hat nur eine Zeile</source>
        <translation>Torvex does not take a word with a line break, a tab or another control character as an argument at the top level: the call field has one line only</translation>
    </message>
    <message>
        <source>range(…) nimmt Torvex nur in „for i in range(…)“ und in einer Comprehension wie [i * i for i in range(n)]</source>
        <translation>Torvex takes range(…) only in “for i in range(…)” and in a comprehension such as [i * i for i in range(n)]</translation>
    </message>
    <message>
        <source>Ein Wort in drei Anführungszeichen nimmt Torvex nur als Kommentar unter „def“; ein Wort schreibt man in &apos;…&apos; oder &quot;…&quot;</source>
        <translation>Torvex takes a word in triple quotes only as a comment below “def”; a word is written in &apos;…&apos; or &quot;…&quot;</translation>
    </message>
    <message>
        <source>Ein Wort mit dem Präfix „%1“ nimmt Torvex nicht: schreibe es ohne, besondere Zeichen mit \ (wie \n)</source>
        <translation>Torvex does not take a word with the prefix “%1”: write it without, special characters with \ (as in \n)</translation>
    </message>
    <message>
        <source>„+“ hängt ein Wort nur an ein Wort und eine Liste nur an eine Liste (TypeError): eine Zahl wird mit str(n) zum Wort</source>
        <translation>“+” joins a word only to a word and a list only to a list (TypeError): str(n) makes a number a word</translation>
    </message>
    <message>
        <source>Die Listenmethode „%1“ nimmt Torvex nicht: es rechnet mit Listen als Werten. Eine Liste, die die Funktion selbst anlegt, ändert sie nur mit r.append(x), r += [x] und r[i] = x</source>
        <translation>Torvex does not take the list method “%1”: it computes with lists as values. A list the function makes itself it changes only with r.append(x), r += [x] and r[i] = x</translation>
    </message>
    <message>
        <source>Die Methode „%1“ nimmt Torvex nicht: von Wörtern und Listen kennt es len(…), Indizes wie s[0], Teile wie s[1:], +, * und in</source>
        <translation>Torvex does not take the method “%1”: of words and lists it knows len(…), indexes such as s[0], parts such as s[1:], +, * and in</translation>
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
        <translation>Torvex – Recursion made visible</translation>
    </message>
    <message>
        <source>&amp;Beispiel:</source>
        <translation>&amp;Example:</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>&amp;n =</source>
        <translation>&amp;n =</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Erste Zahl</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>&amp;x =</source>
        <translation>&amp;x =</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Zweite Zahl</source>
        <translation>Second number</translation>
    </message>
    <message>
        <source>Anzei&amp;gen</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>Die Aufrufe dieses Beispiels zeigen (Eingabetaste; im Editor Strg+Eingabetaste)</source>
        <translation>Show the calls of this example (Enter; in the editor Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Gr&amp;oßansicht</source>
        <translation>&amp;Large view</translation>
    </message>
    <message>
        <source>Alle Texte groß, zum Lesen von weit hinten; noch einmal zurück zur normalen Größe (F9)</source>
        <translation>All texts large, for reading from far back; once more back to the normal size (F9)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zum &amp;Überlauf</source>
        <translation>To &amp;overflow</translation>
    </message>
    <message>
        <source>Zum ersten Aufruf, dessen Wert übergelaufen ist</source>
        <translation>To the first call whose value has overflowed</translation>
    </message>
    <message>
        <source>&amp;Weg:</source>
        <translation>Wa&amp;y:</translation>
    </message>
    <message>
        <source>Fib(40) → Fib(39) → Fib(37)</source>
        <translation>Fib(40) → Fib(39) → Fib(37)</translation>
    </message>
    <message>
        <source>Die Aufrufe von oben nach unten, mit → dazwischen; „…“ geht über die ersten Aufrufe hinab. Hier springen Strg+Links und Strg+Rechts von Wort zu Wort; einen Schritt gehen Alt+Z und Alt+V.</source>
        <translation>The calls from top to bottom, with → between them; “…” goes down past the first calls. Here Ctrl+Left and Ctrl+Right jump from word to word; Alt+B and Alt+W go one step.</translation>
    </message>
    <message>
        <source>Weg zu einem Aufruf</source>
        <translation>Way to a call</translation>
    </message>
    <message>
        <source>S&amp;pringen</source>
        <translation>&amp;Jump</translation>
    </message>
    <message>
        <source>&amp;Mit Gedächtnis daneben</source>
        <translation>With &amp;memo table beside</translation>
    </message>
    <message>
        <source>Dieselbe Rekursion mit einer Tabelle der schon berechneten Werte, im selben Schritt</source>
        <translation>The same recursion with a table of the values already computed, at the same step</translation>
    </message>
    <message>
        <source>Erst vor&amp;hersagen</source>
        <translation>&amp;Guess first</translation>
    </message>
    <message>
        <source>Vor jeder Rückkehr erst den Wert tippen, dann zeigt der Schritt ihn</source>
        <translation>Before each return, type the value first; then the step shows it</translation>
    </message>
    <message>
        <source>Spei&amp;chern …</source>
        <translation>Sa&amp;ve …</translation>
    </message>
    <message>
        <source>Arbeitsb&amp;latt …</source>
        <translation>Wor&amp;ksheet …</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt zur gezeigten Definition und seine Lösung als PDF</source>
        <translation>A worksheet on the definition shown, and its solution, as PDF</translation>
    </message>
    <message>
        <source>A&amp;ufwand …</source>
        <translation>&amp;Cost …</translation>
    </message>
    <message>
        <source>Wie die Zahl der Aufrufe mit n wächst: Formel, Tabelle und Diagramm</source>
        <translation>How the number of calls grows with n: formula, table and chart</translation>
    </message>
    <message>
        <source>Te&amp;xt der Definition:</source>
        <translation>Definition te&amp;xt:</translation>
    </message>
    <message>
        <source>Jeder Fall in einer Zeile, die nächste beginnt mit „=“; Bedingungen nach „falls“, der letzte Fall mit „sonst“; Kommentare nach #</source>
        <translation>Each case on a line of its own, the next one starting with “=”; conditions after “falls”, the last case with “sonst”; comments after #</translation>
    </message>
    <message>
        <source>Eigene Definition</source>
        <translation>Own definition</translation>
    </message>
    <message>
        <source>Ei&amp;ngabe:</source>
        <translation>I&amp;nput:</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Arithmeti&amp;k:</source>
        <translation>Ar&amp;ithmetic:</translation>
    </message>
    <message>
        <source>Exakt mit ganzen Zahlen jeder Größe, oder in 32 oder 64 Bit mit Überlauf wie int und long in Java</source>
        <translation>Exact with whole numbers of any size, or in 32 or 64 bits with overflow like int and long in Java</translation>
    </message>
    <message>
        <source>Rechne …</source>
        <translation>Computing …</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Die Rechnung abbrechen (Esc)</source>
        <translation>Cancel the computation (Esc)</translation>
    </message>
    <message>
        <source>Aufrufbaum</source>
        <translation>Call tree</translation>
    </message>
    <message>
        <source>Zoomen: Mausrad oder + und −, 0 zeigt die ganze Breite; verschieben: ziehen oder Pfeiltasten</source>
        <translation>Zoom: mouse wheel or + and −, 0 shows the whole width; move: drag or arrow keys</translation>
    </message>
    <message>
        <source>Bild der Aufrufe</source>
        <translation>Picture of the calls</translation>
    </message>
    <message>
        <source>Türme oder Zeichnung, so weit der Schritt gekommen ist; ein Klick auf einen Strich oder eine Scheibe wählt den Aufruf, der ihn gemacht hat</source>
        <translation>Towers or drawing, as far as the step has come; a click on a stroke or a disc chooses the call that made it</translation>
    </message>
    <message>
        <source>Mit Gedächtnis</source>
        <translation>With memo table</translation>
    </message>
    <message>
        <source>Aufrufbaum mit Gedächtnis</source>
        <translation>Call tree with memo table</translation>
    </message>
    <message>
        <source>Seitenleiste: Definition, Aufrufstapel, Zähler, Gliederung</source>
        <translation>Side panel: definition, call stack, counters, outline</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Aufrufstapel (oben der erste Aufruf, unten der aktuelle)</source>
        <translation>Call stack (the first call at the top, the current one at the bottom)</translation>
    </message>
    <message>
        <source>Aufrufstapel</source>
        <translation>Call stack</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Aufrufe bi&amp;sher:</source>
        <translation>Calls so fa&amp;r:</translation>
    </message>
    <message>
        <source>Aufrufe bisher</source>
        <translation>Calls so far</translation>
    </message>
    <message>
        <source>Aufrufe &amp;insgesamt:</source>
        <translation>Tot&amp;al calls:</translation>
    </message>
    <message>
        <source>Aufrufe insgesamt</source>
        <translation>Total calls</translation>
    </message>
    <message>
        <source>Tiefe:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>E&amp;rgebnis:</source>
        <translation>Res&amp;ult:</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Gliederung: die Aufrufe als Liste (Eingabetaste springt hin)</source>
        <translation>Outline: the calls as a list (Enter jumps there)</translation>
    </message>
    <message>
        <source>Gliederung der Aufrufe</source>
        <translation>Outline of the calls</translation>
    </message>
    <message>
        <source>An&amp;fang</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Zum Anfang (Strg+Pos1)</source>
        <translation>To the start (Ctrl+Home)</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Einen Schritt zurück (Strg+Links)</source>
        <translation>One step back (Ctrl+Left)</translation>
    </message>
    <message>
        <source>&amp;Abspielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Abspielen und anhalten (F5)</source>
        <translation>Play and pause (F5)</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>For&amp;ward</translation>
    </message>
    <message>
        <source>Einen Schritt vor: ein Aufruf oder eine Rückkehr (Strg+Rechts)</source>
        <translation>One step forward: a call or a return (Ctrl+Right)</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>En&amp;d</translation>
    </message>
    <message>
        <source>Zum Ende (Strg+Ende)</source>
        <translation>To the end (Ctrl+End)</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Tempo beim Abspielen</source>
        <translation>Tempo when playing</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Was gibt der Aufruf zurück?</source>
        <translation>What does the call return?</translation>
    </message>
    <message>
        <source>Vorhersage</source>
        <translation>Guess</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (eine Zahl mit %2 Stellen)</source>
        <translation>%1 (a number with %2 digits)</translation>
    </message>
    <message>
        <source>der größte gemeinsame Teiler</source>
        <translation>the greatest common divisor</translation>
    </message>
    <message>
        <source>%1 hoch %2</source>
        <translation>%1 to the power of %2</translation>
    </message>
    <message>
        <source>die Summe ohne Summanden</source>
        <translation>the empty sum</translation>
    </message>
    <message>
        <source>%1: –</source>
        <translation>%1: –</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Torvex-Lektion (*.torvex)</source>
        <translation>Torvex lesson (*.torvex)</translation>
    </message>
    <message>
        <source>%1 – zum Ändern</source>
        <translation>%1 – editable</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;as …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Gliederung</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Schreibe eine Definition, gib den Aufruf ein und drücke „Anzeigen“.</source>
        <translation>Write a definition, enter the call and press “Show”.</translation>
    </message>
    <message>
        <source>Wähle ein Beispiel, gib %1 und n ein und drücke „Anzeigen“.</source>
        <translation>Choose an example, enter %1 and n and press “Show”.</translation>
    </message>
    <message>
        <source>Wähle ein Beispiel, gib n ein und drücke „Anzeigen“.</source>
        <translation>Choose an example, enter n and press “Show”.</translation>
    </message>
    <message>
        <source>%1 = %2 passt nicht in 32 Bit. Wie Torvex behält der Viewer beim Einlesen nur die unteren 32 Bit: %3. Gezeigt wird also %4.</source>
        <translation>%1 = %2 does not fit in 32 bits. Like Torvex, the viewer keeps only the lower 32 bits when reading it: %3. So %4 is shown.</translation>
    </message>
    <message>
        <source>%1 für %2 ist keine ganze Zahl. Torvex meldet dazu: %3.</source>
        <translation>%1 for %2 is not a whole number. Torvex says: %3.</translation>
    </message>
    <message>
        <source>Aufruf %1: %2</source>
        <translation>Call %1: %2</translation>
    </message>
    <message>
        <source>Rechne … %1 verschiedene Aufrufe bisher</source>
        <translation>Computing … %1 different calls so far</translation>
    </message>
    <message>
        <source>Für diese Rechnung reicht der Speicher nicht.</source>
        <translation>There is not enough memory for this computation.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1[*] – %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Die eigene Definition ist nicht gespeichert. Vorher speichern?</source>
        <translation>Your own definition is not saved. Save it first?</translation>
    </message>
    <message>
        <source>Die Lektion „%1“ hat Änderungen. Vorher speichern?</source>
        <translation>The lesson “%1” has changes. Save it first?</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Lektion öffnen</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen: %2.</source>
        <translation>The file “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>lektion.torvex</source>
        <translation>lesson.torvex</translation>
    </message>
    <message>
        <source>Lektion speichern</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>(noch keine)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>&amp;Anhalten</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>1 Schritt in 2 s</source>
        <translation>1 step in 2 s</translation>
    </message>
    <message>
        <source>1 Schritt/s</source>
        <translation>1 step/s</translation>
    </message>
    <message>
        <source>%1 Schritte/s</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine der Endungen .png, .svg, .pdf oder .txt.</source>
        <translation>The file “%1” does not end in .png, .svg, .pdf or .txt.</translation>
    </message>
    <message>
        <source>%1 – Schritt %2 von %3</source>
        <translation>%1 – step %2 of %3</translation>
    </message>
    <message>
        <source>Sichtbare Aufrufe als Text (*.txt)</source>
        <translation>Visible calls as text (*.txt)</translation>
    </message>
    <message>
        <source>aufrufe.png</source>
        <translation>calls.png</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Für diesen Aufruf lässt sich der Aufwand über n nicht zählen: Sein letztes Argument ist keine ganze Zahl, oder schon die Aufrufe um 0 enden nicht.</source>
        <translation>The cost over n cannot be counted for this call: its last argument is not a whole number, or even the calls around 0 do not end.</translation>
    </message>
    <message>
        <source>Drücke erst „Anzeigen“: Das Arbeitsblatt gilt der Definition, die gezeigt wird.</source>
        <translation>Press “Show” first: the worksheet is about the definition shown.</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Was gibt %1 zurück?</source>
        <translation>What does %1 return?</translation>
    </message>
    <message>
        <source>Vor der nächsten Rückkehr fragt das Programm hier nach dem Wert.</source>
        <translation>Before the next return, the program asks for the value here.</translation>
    </message>
    <message>
        <source>Fib(%1) erreicht keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert, und jeder Aufruf ruft Fib(n − 1) mit noch kleinerem n auf.</source>
        <translation>Fib(%1) never reaches a base case: the Fibonacci numbers are only defined from n = 1 on, and every call calls Fib(n − 1) with an even smaller n.</translation>
    </message>
    <message>
        <source> Ein echter Rechner bricht lange vorher ab, wenn der Stapel voll ist: Der größte Stapel, den Torvex einer Rekursion gibt, fasst hier etwa %1 geschachtelte Aufrufe.</source>
        <translation> A real computer stops long before, when the stack is full: the largest stack Torvex gives a recursion holds about %1 nested calls here.</translation>
    </message>
    <message>
        <source> Nur in diesem Modell geht es weiter: In 32 Bit läuft das Argument nach %1 geschachtelten Aufrufen über (auf Fib(-2147483648) folgt Fib(2147483647)), und die Rekursion endet nach %2. Jeder Wert, den ein Aufruf mit n &lt; 1 zurückgibt, ist aus übergelaufenen Summen gebaut (⚠).</source>
        <translation> Only in this model does it go on: in 32 bits the argument overflows after %1 nested calls (Fib(-2147483648) is followed by Fib(2147483647)), and the recursion ends after %2. Every value that a call with n &lt; 1 returns is built from overflowed sums (⚠).</translation>
    </message>
    <message>
        <source>%1 Aufrufen</source>
        <translation>%1 calls</translation>
    </message>
    <message>
        <source>%1. Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.</source>
        <translation>%1. Step by step it can still be followed as far as you like.</translation>
    </message>
    <message>
        <source>%1 teilt durch 0 und bricht ab. Torvex meldet dazu: „%2“.</source>
        <translation>%1 divides by 0 and stops. Torvex says: “%2”.</translation>
    </message>
    <message>
        <source>Achtung: Nach dieser Definition gibt %1 den Wert %2 zurück, %3 ist aber %4.</source>
        <translation>Careful: by this definition %1 returns the value %2, but %3 is %4.</translation>
    </message>
    <message>
        <source>Überlauf: %1 ist der erste Aufruf, dessen Wert nicht in %2 Bit passt. Er liefert %3, der wahre Wert ist %4.</source>
        <translation>Overflow: %1 is the first call whose value does not fit in %2 bits. It returns %3, the true value is %4.</translation>
    </message>
    <message>
        <source>Basisfall</source>
        <translation>base case</translation>
    </message>
    <message>
        <source>rekursiver Fall</source>
        <translation>recursive case</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Definition, gewählter Fall: %1 für %2</source>
        <translation>Definition, case taken: %1 for %2</translation>
    </message>
    <message>
        <source>  … %1 weitere Aufrufe dazwischen …</source>
        <translation>  … %1 more calls in between …</translation>
    </message>
    <message>
        <source>Noch kein Aufruf.</source>
        <translation>No call yet.</translation>
    </message>
    <message>
        <source>Fertig: %1.</source>
        <translation>Done: %1.</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>jetzt %1, am tiefsten bisher %2</source>
        <translation>now %1, deepest so far %2</translation>
    </message>
    <message>
        <source>Aufruf %1 beginnt, Tiefe %2.</source>
        <translation>Call %1 begins, depth %2.</translation>
    </message>
    <message>
        <source>%1 gibt %2 zurück (Basisfall).</source>
        <translation>%1 returns %2 (base case).</translation>
    </message>
    <message>
        <source>%1 gibt %2 zurück.</source>
        <translation>%1 returns %2.</translation>
    </message>
    <message>
        <source> Überlauf! Der Wert ist aus übergelaufenen Summen gebaut; einen wahren Wert hat %1 nicht.</source>
        <translation> Overflow! The value is built from overflowed sums; %1 has no true value.</translation>
    </message>
    <message>
        <source> Überlauf! Der wahre Wert ist %1.</source>
        <translation> Overflow! The true value is %1.</translation>
    </message>
    <message>
        <source> So will es die Definition; mathematisch ist der Wert %1.</source>
        <translation> So says the definition; mathematically the value is %1.</translation>
    </message>
    <message>
        <source>Aktueller Schritt</source>
        <translation>Current step</translation>
    </message>
    <message>
        <source>Mit Gedächtnis: Schritt %1 von %2, %3; ohne Gedächtnis %4.
Tabelle: </source>
        <translation>With memo table: step %1 of %2, %3; without %4.
Table: </translation>
    </message>
    <message>
        <source>%1 Aufrufe</source>
        <translation>%1 calls</translation>
    </message>
    <message>
        <source>noch leer</source>
        <translation>still empty</translation>
    </message>
    <message>
        <source>exakt</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>32 Bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64 Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Bild der Türme oder Zeichnung: %1</source>
        <translation>Picture of the towers or drawing: %1</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Lektion.</source>
        <translation>“%1” is a folder, not a lesson.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei und lässt sich nicht als Lektion öffnen.</source>
        <translation>“%1” is not a regular file and cannot be opened as a lesson.</translation>
    </message>
    <message>
        <source>%1. Die Datei bleibt, wie sie ist: „Speichern“ fragt nach einem neuen Namen.</source>
        <translation>%1. The file stays as it is: “Save” asks for a new name.</translation>
    </message>
    <message>
        <source>Bereite das Bild vor … %1 Schritte vor bisher</source>
        <translation>Preparing the picture … %1 forward steps so far</translation>
    </message>
    <message>
        <source>Bereite das Bild vor …</source>
        <translation>Preparing the picture …</translation>
    </message>
    <message>
        <source>Der Aufruf, dessen Aufrufe gezeigt werden, etwa ack(2, 3); die Liste hält die vorbereiteten Aufrufe der Lektion (darin nimmt Entf einen heraus, Strg+↑ und Strg+↓ verschieben ihn; der erste wird beim Öffnen gezeigt)</source>
        <translation>The call whose calls are shown, such as ack(2, 3); the list holds the lesson’s prepared calls (there Del takes one out, Ctrl+↑ and Ctrl+↓ move it; the first is shown on opening)</translation>
    </message>
    <message>
        <source>%1 und %2 weitere</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Nicht mit gespeichert, weil keine Definition sie mehr ausführen kann: %1.</source>
        <translation>Not saved with the lesson, as no definition can make them any more: %1.</translation>
    </message>
    <message>
        <source>[Tiefe %1] </source>
        <translation>[depth %1] </translation>
    </message>
    <message>
        <source> (noch nicht aufgerufen)</source>
        <translation> (not called yet)</translation>
    </message>
    <message>
        <source>… die ersten %1 von %2 Aufrufen</source>
        <translation>… the first %1 of %2 calls</translation>
    </message>
    <message>
        <source>Auf „%1“ lässt sich nicht drucken.</source>
        <translation>Printing on “%1” is not possible.</translation>
    </message>
    <message>
        <source>Baum drucken</source>
        <translation>Print the tree</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Ein GIF zeigt einen Lauf vom ersten bis zum letzten Schritt; dieser Lauf endet nicht.</source>
        <translation>A GIF shows a run from its first step to its last; this run never ends.</translation>
    </message>
    <message>
        <source>Drücke erst „Anzeigen“: Das GIF zeigt den Lauf, der gezeigt wird.</source>
        <translation>Press “Show” first: the GIF shows the run that is shown.</translation>
    </message>
    <message>
        <source>Aufrufbaum als GIF (*.gif)</source>
        <translation>Call tree as GIF (*.gif)</translation>
    </message>
    <message>
        <source>Bild der Türme oder Zeichnung als GIF (*.gif)</source>
        <translation>Picture of the towers or drawing as GIF (*.gif)</translation>
    </message>
    <message>
        <source>Ablauf als GIF speichern</source>
        <translation>Save run as GIF</translation>
    </message>
    <message>
        <source>ablauf.gif</source>
        <translation>run.gif</translation>
    </message>
    <message>
        <source>Der Lauf hat %1 Schritte; das GIF zeigt %2 davon, gleichmäßig verteilt, mit dem ersten und dem letzten.</source>
        <translation>The run has %1 steps; the GIF shows %2 of them, evenly spread, the first and the last among them.</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Druck&amp;vorschau …</source>
        <translation>Print pre&amp;view …</translation>
    </message>
    <message>
        <source>Baum oder Bild &amp;kopieren</source>
        <translation>&amp;Copy tree or picture</translation>
    </message>
    <message>
        <source>Ablauf als &amp;GIF speichern …</source>
        <translation>Save run as &amp;GIF …</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Schreibweise</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Tasten</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>Den ganzen Baum oder den sichtbaren Ausschnitt als PNG, SVG oder PDF (A4) speichern, die sichtbaren Aufrufe als Text</source>
        <translation>Save the whole tree or the visible part as PNG, SVG or PDF (A4), the calls as text</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Editor, Weg, Speichern, Arbeitsblatt, Aufwand und Gliederung zeigen; noch einmal, und sie treten wieder zur Seite (F8)</source>
        <translation>Show the editor, way, saving, worksheet, cost and outline; once more and they step aside again (F8)</translation>
    </message>
    <message>
        <source>Ganzer Baum: %1</source>
        <translation>Whole tree: %1</translation>
    </message>
    <message>
        <source>Sichtbarer Ausschnitt: %1</source>
        <translation>Visible part: %1</translation>
    </message>
    <message>
        <source>Alle Aufrufe des Baums als Text (*.txt)</source>
        <translation>All calls of the tree as text (*.txt)</translation>
    </message>
    <message>
        <source>Der Baum ist zu groß für ein PNG in doppelter Auflösung: Gespeichert ist er mit %1 × %2 Pixeln, so vielen, wie höchstens 32 Millionen erlauben. Scharf in jeder Größe bleibt er als SVG oder PDF.</source>
        <translation>The tree is too large for a PNG at twice the resolution: it is saved with %1 × %2 pixels, as many as the limit of 32 million allows. As SVG or PDF it stays sharp at any size.</translation>
    </message>
    <message>
        <source>bi&amp;sher:</source>
        <translation>so fa&amp;r:</translation>
    </message>
    <message>
        <source>&amp;insgesamt:</source>
        <translation>tot&amp;al:</translation>
    </message>
    <message>
        <source>Ansicht speichern</source>
        <translation>Save view</translation>
    </message>
    <message>
        <source>S&amp;chreibweise:</source>
        <translation>N&amp;otation:</translation>
    </message>
    <message>
        <source>Wie die Definitionen geschrieben sind: an der Tafel, oder als Funktionen in Python oder Java (eingefügter Code wird erkannt)</source>
        <translation>How the definitions are written: as on the board, or as functions in Python or Java (pasted code is recognised)</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Was die Funktionen bis zu diesem Schritt ausgegeben haben (print, System.out.println)</source>
        <translation>What the functions have printed up to this step (print, System.out.println)</translation>
    </message>
    <message>
        <source>Ausgabe gibt es nur für einen Aufruf, der endet.</source>
        <translation>There is output only for a call that ends.</translation>
    </message>
    <message>
        <source>… (nur die ersten %1 Ausgaben sind gezeigt)</source>
        <translation>… (only the first %1 outputs are shown)</translation>
    </message>
    <message>
        <source>Tafel</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Die Ausgabe zeigt Torvex für Läufe mit bis zu %1 verschiedenen Aufrufen.</source>
        <translation>Torvex shows the output of runs with up to %1 distinct calls.</translation>
    </message>
    <message>
        <source>Balken der Listen</source>
        <translation>Bars of the lists</translation>
    </message>
    <message>
        <source>Die Listen von Zahlen, die der aktuelle Aufruf bekommt, und nach seiner Rückkehr die Liste, die er zurückgibt</source>
        <translation>The lists of numbers the current call takes and, once it has returned, the list it gives</translation>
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
        <source>Eigene Definition: %1</source>
        <translation>Own definition: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Die Definition von %1 findest du in Aufgabe 1 selbst heraus.</source>
        <translation>In task 1 you work out the definition of %1 yourself.</translation>
    </message>
    <message>
        <source>%1 rechnet mit %2: ganze Zahlen von %3 bis %4.</source>
        <translation>%1 computes with %2: whole numbers from %3 to %4.</translation>
    </message>
    <message>
        <source>Ergänze den Aufrufbaum von %1. Er zeigt nur die Aufrufe von %2, nicht die der anderen Funktionen, die dabei aufgerufen werden. Schreibe in jedes leere Kästchen den Aufruf und den Wert, den er zurückgibt.</source>
        <translation>Complete the call tree of %1. It shows only the calls of %2, not those of the other functions called along the way. Write in each empty box the call and the value it returns.</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>Blatt Nr. %1, Lösung – Seite %2</source>
        <translation>Sheet no. %1, solution – page %2</translation>
    </message>
    <message>
        <source>Blatt Nr. %1 – Seite %2</source>
        <translation>Sheet no. %1 – page %2</translation>
    </message>
    <message>
        <source>%1 – Lösung</source>
        <translation>%1 – Solution</translation>
    </message>
    <message>
        <source>Die Antworten stehen in Blau.</source>
        <translation>The answers are in blue.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Die Definition von %1:</source>
        <translation>The definition of %1:</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>%1 Lösung.%2</source>
        <translation>%1 solution.%2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht schreiben: das Blatt lässt sich nicht erzeugen.</source>
        <translation>The file “%1” cannot be written: the sheet cannot be made.</translation>
    </message>
</context>
</TS>
