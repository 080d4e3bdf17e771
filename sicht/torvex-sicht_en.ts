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
</TS>
