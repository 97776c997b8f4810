<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutAndExit</name>
    <message>
        <source>The Unofficial Quandrel Computer<byte value="xd"/>
Written for quiz masters who run the show live<byte value="xd"/>
Pictures and program made by The Quandrel&apos;s developers</source>
        <translation>Der inoffizielle Quandrel-Computer<byte value="xd"/>
Geschrieben für Quizmaster, die die Show live leiten<byte value="xd"/>
Bilder und Programm von den Entwicklern des Quandrel</translation>
    </message>
    <message>
        <source>About The Quandrel Computer</source>
        <translation>Über den Quandrel-Computer</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Auf Wiedersehen</translation>
    </message>
</context>
<context>
    <name>AddPlayer</name>
    <message>
        <source>Enter New Name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>Add Players</source>
        <translation>Spieler hinzufügen</translation>
    </message>
</context>
<context>
    <name>AudienceDisplay</name>
    <message>
        <source>Audience Display</source>
        <translation>Publikumsanzeige</translation>
    </message>
</context>
<context>
    <name>AudienceQuestion</name>
    <message>
        <source>audience question</source>
        <translation>Frage für das Publikum</translation>
    </message>
</context>
<context>
    <name>AudienceScene</name>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>AudienceSwitch</name>
    <message>
        <source>Audience Display Full Screen</source>
        <translation>Publikumsanzeige im Vollbild</translation>
    </message>
</context>
<context>
    <name>AudienceView</name>
    <message>
        <source>audience view</source>
        <translation>Publikumsansicht</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>host picture</source>
        <translation>Bild der Moderatorin</translation>
    </message>
    <message>
        <source>audience chain</source>
        <translation>Kette für das Publikum</translation>
    </message>
    <message>
        <source>audience players</source>
        <translation>Spieler für das Publikum</translation>
    </message>
    <message>
        <source>audience message</source>
        <translation>Meldung für das Publikum</translation>
    </message>
    <message>
        <source>audience player</source>
        <translation>befragter Spieler</translation>
    </message>
    <message>
        <source>audience clock</source>
        <translation>Uhr für das Publikum</translation>
    </message>
    <message>
        <source>audience paused</source>
        <translation>Pause für das Publikum</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>audience bank</source>
        <translation>Bank für das Publikum</translation>
    </message>
    <message>
        <source>Total bank</source>
        <translation>Gesamtbank</translation>
    </message>
    <message>
        <source>audience total</source>
        <translation>Gesamtsumme für das Publikum</translation>
    </message>
    <message>
        <source>audience lowest</source>
        <translation>schwächstes Glied für das Publikum</translation>
    </message>
    <message>
        <source>The strongest link</source>
        <translation>Das stärkste Glied</translation>
    </message>
    <message>
        <source>audience strongest</source>
        <translation>stärkstes Glied für das Publikum</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>folder list</source>
        <translation>Ordnerliste</translation>
    </message>
</context>
<context>
    <name>EveningChartDrawing</name>
    <message>
        <source>No rounds played yet</source>
        <translation>Noch keine Runde gespielt</translation>
    </message>
    <message>
        <source>×  voted off after this round</source>
        <translation>×  nach dieser Runde abgewählt</translation>
    </message>
    <message>
        <source>Round bank</source>
        <translation>Bank der Runde</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Laufende Summe</translation>
    </message>
    <message>
        <source>Money banked per round</source>
        <translation>Gebanktes Geld je Runde</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Link strength per round</source>
        <translation>Gliedstärke je Runde</translation>
    </message>
    <message>
        <source>Link strength</source>
        <translation>Gliedstärke</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>EveningChartView</name>
    <message>
        <source>evening chart</source>
        <translation>Diagramm des Abends</translation>
    </message>
    <message>
        <source>No rounds played yet</source>
        <translation>Noch keine Runde gespielt</translation>
    </message>
    <message>
        <source>Money banked in %1 rounds, £ %2 in all, and the link strength of %3 players; the evening table holds the same figures</source>
        <translation>Gebanktes Geld in %1 Runden, insgesamt £ %2, und die Gliedstärke von %3 Spielern; die Tabelle des Abends enthält dieselben Zahlen</translation>
    </message>
</context>
<context>
    <name>EveningChartWindow</name>
    <message>
        <source>Evening Chart</source>
        <translation>Diagramm des Abends</translation>
    </message>
    <message>
        <source>evening table</source>
        <translation>Tabelle des Abends</translation>
    </message>
    <message>
        <source>Each round&apos;s bank, the running total, and each player&apos;s link strength</source>
        <translation>Die Bank jeder Runde, die laufende Summe und die Gliedstärke jedes Spielers</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Round bank</source>
        <translation>Bank der Runde</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Laufende Summe</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to
%1

%2</source>
        <translation>Das Diagramm konnte nicht gespeichert werden unter
%1

%2</translation>
    </message>
</context>
<context>
    <name>EveningExport</name>
    <message>
        <source>No rounds played yet</source>
        <translation>Noch keine Runde gespielt</translation>
    </message>
    <message>
        <source>The evening could not be exported to
%1

%2</source>
        <translation>Der Abend konnte nicht exportiert werden nach
%1

%2</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>It holds NUL bytes, so it is not a list of names.</source>
        <translation>Sie enthält NUL-Bytes und ist daher keine Namensliste.</translation>
    </message>
</context>
<context>
    <name>FileProbe</name>
    <message>
        <source>It is a folder, not an ordinary file.</source>
        <translation>Es ist ein Ordner, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a device, not an ordinary file.</source>
        <translation>Es ist ein Gerät, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an ordinary file.</source>
        <translation>Es ist eine benannte Pipe (FIFO), keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not an ordinary file.</source>
        <translation>Es ist ein Socket, keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>HistoryItems</name>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>JournalFormat</name>
    <message>
        <source>It is cut short.</source>
        <translation>Es ist unvollständig.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Es ist beschädigt.</translation>
    </message>
    <message>
        <source>It was written by another version of The Quandrel.</source>
        <translation>Es wurde von einer anderen Version des Quandrel geschrieben.</translation>
    </message>
    <message>
        <source>It holds figures that the show cannot hold.</source>
        <translation>Es enthält Zahlen, die die Show nicht fassen kann.</translation>
    </message>
    <message>
        <source>It is larger than any journal of the show.</source>
        <translation>Es ist größer als jedes Protokoll der Show.</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The show holds more than the journal may keep.</source>
        <translation>Die Show enthält mehr, als das Protokoll aufnehmen darf.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source> menu</source>
        <translation> (Menü)</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The menus and the main window change to the new language when The Quandrel is started again. Messages and windows opened from now on use it already.</source>
        <translation>Die Menüs und das Hauptfenster wechseln zur neuen Sprache, wenn der Quandrel neu gestartet wird. Meldungen und Fenster, die ab jetzt geöffnet werden, verwenden sie bereits.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>file list</source>
        <translation>Dateiliste</translation>
    </message>
</context>
<context>
    <name>LoadPlayerList</name>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>This is not a player list:
%1

%2

Nothing was loaded.</source>
        <translation>Dies ist keine Spielerliste:
%1

%2

Es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>The Quandrel</source>
        <translation>Der Quandrel</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>logo picture</source>
        <translation>Logobild</translation>
    </message>
    <message>
        <source>host picture</source>
        <translation>Bild der Moderatorin</translation>
    </message>
    <message>
        <source>statistics panel</source>
        <translation>Statistikfeld</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>roster panel</source>
        <translation>Spielerfeld</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>player box</source>
        <translation>Spielerfeld oben</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>chain panel</source>
        <translation>Kettenfeld</translation>
    </message>
    <message>
        <source>bank panel</source>
        <translation>Bankfeld</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Richtig</translation>
    </message>
    <message>
        <source>&amp;Wrong</source>
        <translation>&amp;Falsch</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Bank</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>time box</source>
        <translation>Zeitfeld</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <source>- 10 seconds</source>
        <translation>- 10 Sekunden</translation>
    </message>
    <message>
        <source>&amp;Total</source>
        <translation>&amp;Gesamt</translation>
    </message>
    <message>
        <source>marker panel</source>
        <translation>Markierungsfeld</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Ongoing Stats</source>
        <translation>Laufende Statistik</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Set Players</source>
        <translation>Spieler festlegen</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Spieler entfernen</translation>
    </message>
    <message>
        <source>View Player List</source>
        <translation>Spielerliste anzeigen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Load Player List</source>
        <translation>Spielerliste laden</translation>
    </message>
    <message>
        <source>Save Player List</source>
        <translation>Spielerliste speichern</translation>
    </message>
    <message>
        <source>Export Evening...</source>
        <translation>Abend exportieren...</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Pause Clock</source>
        <translation>Uhr anhalten</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Evening Chart</source>
        <translation>Diagramm des Abends</translation>
    </message>
    <message>
        <source>Browser Scoreboard...</source>
        <translation>Anzeigetafel im Browser...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Audience Display</source>
        <translation>Publikumsanzeige</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PanelReading</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>No value reached</source>
        <translation>Kein Wert erreicht</translation>
    </message>
    <message>
        <source>Reached </source>
        <translation>Erreicht: </translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <translation>Stufe %1 von %2</translation>
    </message>
    <message>
        <source>Bank </source>
        <translation>Bank </translation>
    </message>
    <message>
        <source>1 player: %1</source>
        <translation>1 Spieler: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n players: %1</source>
        <translation>
            <numerusform>%n Spieler: %1</numerusform>
            <numerusform>%n Spieler: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No players</source>
        <translation>Keine Spieler</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>%1 players: %2 and %3 more</source>
        <translation>%1 Spieler: %2 und %3 weitere</translation>
    </message>
    <message>
        <source>Table of 1 player</source>
        <translation>Tabelle mit 1 Spieler</translation>
    </message>
    <message>
        <source>Table of %1 players</source>
        <translation>Tabelle mit %1 Spielern</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>

The show goes on, but no journal of it is kept: should the program stop, it could not be resumed. An evening left to resume from before is kept until the program holds its lock again.</source>
        <translation>

Die Show geht weiter, aber es wird kein Protokoll geführt: Sollte das Programm anhalten, könnte sie nicht fortgesetzt werden. Ein noch fortzusetzender Abend von früher bleibt erhalten, bis das Programm seine Sperre wieder hält.</translation>
    </message>
    <message>
        <source>The Quandrel is already running.</source>
        <translation>Der Quandrel läuft bereits.</translation>
    </message>
    <message>
        <source>The lock file of the data folder
%1
is held by another program%2, which does not answer as The Quandrel would.</source>
        <translation>Die Sperrdatei des Datenordners
%1
wird von einem anderen Programm%2 gehalten, das nicht wie der Quandrel antwortet.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <source>The Quandrel cannot keep its lock file in the data folder:
%1

%2</source>
        <translation>Der Quandrel kann seine Sperrdatei nicht im Datenordner anlegen:
%1

%2</translation>
    </message>
</context>
<context>
    <name>QuandrelWindow</name>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Export Evening</source>
        <translation>Abend exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>QuestionCardSwitch</name>
    <message>
        <source>Load Questions...</source>
        <translation>Fragen laden...</translation>
    </message>
    <message>
        <source>Skip Question</source>
        <translation>Frage überspringen</translation>
    </message>
    <message>
        <source>Question Card</source>
        <translation>Fragekarte</translation>
    </message>
    <message>
        <source>Load Questions</source>
        <translation>Fragen laden</translation>
    </message>
    <message>
        <source>Question sets (*.csv *.tsv *.txt *.json)</source>
        <translation>Fragensammlungen (*.csv *.tsv *.txt *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QuestionCardWindow</name>
    <message>
        <source>Question Card</source>
        <translation>Fragekarte</translation>
    </message>
    <message>
        <source>question set</source>
        <translation>Fragensammlung</translation>
    </message>
    <message>
        <source>question category</source>
        <translation>Kategorie der Frage</translation>
    </message>
    <message>
        <source>questions left</source>
        <translation>verbleibende Fragen</translation>
    </message>
    <message>
        <source>question text</source>
        <translation>Text der Frage</translation>
    </message>
    <message>
        <source>question answer</source>
        <translation>Antwort auf die Frage</translation>
    </message>
    <message>
        <source>Reset Asked Questions</source>
        <translation>Gestellte Fragen zurücksetzen</translation>
    </message>
    <message>
        <source>Show questions to the room</source>
        <translation>Fragen im Saal zeigen</translation>
    </message>
    <message>
        <source>No questions are loaded: choose Saved &gt; Load Questions...</source>
        <translation>Es sind keine Fragen geladen: Wählen Sie Gespeichert &gt; Fragen laden...</translation>
    </message>
    <message>
        <source>Questions from %1</source>
        <translation>Fragen aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n übrig</numerusform>
            <numerusform>%n übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Every question of this set has been asked.</source>
        <translation>Alle Fragen dieser Sammlung wurden gestellt.</translation>
    </message>
    <message>
        <source>Load another set, or press Reset Asked Questions to start this one again.</source>
        <translation>Laden Sie eine andere Sammlung, oder drücken Sie „Gestellte Fragen zurücksetzen“, um diese noch einmal von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Antwort: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the question on line %2 has no answer.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Die Frage in Zeile %2 hat keine Antwort.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 holds an answer without a question.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Zeile %2 enthält eine Antwort ohne Frage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 is neither a question (Q:) nor an answer (A:).</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Zeile %2 ist weder eine Frage (Q:) noch eine Antwort (A:).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the quoted field that begins on line %2 is never closed.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Das Feld in Anführungszeichen, das in Zeile %2 beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the header on line %2 names no answer column.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Die Kopfzeile in Zeile %2 nennt keine Antwortspalte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: its JSON is damaged on line %2 (%3).</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Das JSON darin ist in Zeile %2 beschädigt (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: its JSON holds no &quot;results&quot; list.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Das JSON darin enthält keine Liste „results“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: record %2 of the results has no question.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Eintrag %2 der Liste „results“ hat keine Frage.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the question of record %2 of the results has no answer.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Die Frage von Eintrag %2 der Liste „results“ hat keine Antwort.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 holds a NUL byte, as no text file does.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Zeile %2 enthält ein NUL-Byte, wie es in keiner Textdatei vorkommt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: it holds no questions.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Die Datei enthält keine Fragen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: there is no such file.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions. %2</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: it is larger than 50 MB.</source>
        <translation>„%1“ kann nicht als Fragensammlung verwendet werden: Die Datei ist größer als 50 MB.</translation>
    </message>
    <message>
        <source>The questions of &quot;%1&quot; could not be kept in the data folder: %2</source>
        <translation>Die Fragen aus „%1“ konnten nicht im Datenordner abgelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>RemovePlayer</name>
    <message>
        <source>Which Player to Remove?</source>
        <translation>Welchen Spieler entfernen?</translation>
    </message>
    <message>
        <source>Can&apos;t Play With Zero Players</source>
        <translation>Ohne Spieler kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>%1, You Are The Quandrel<byte value="xd"/>
           Goodbye.</source>
        <translation>%1, Sie sind der Quandrel<byte value="xd"/>
           Auf Wiedersehen.</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>Auf Wiedersehen!</translation>
    </message>
</context>
<context>
    <name>ResumeShow</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>Resume the round that was running when The Quandrel stopped?

Round %1: %2 was to answer, %3 banked in the round, %4 left.

Yes puts the round back as it stood, with the clock paused until you untick Pause Clock. No starts afresh.</source>
        <translation>Die Runde fortsetzen, die lief, als der Quandrel anhielt?

Runde %1: %2 war an der Reihe, %3 in der Runde gebankt, %4 übrig.

Ja stellt die Runde wieder her, wie sie war, mit angehaltener Uhr, bis Sie „Uhr anhalten“ abwählen. Nein beginnt von vorn.</translation>
    </message>
    <message>
        <source>; the strongest link of the last round: %1</source>
        <translation>; das stärkste Glied der letzten Runde: %1</translation>
    </message>
    <message>
        <source>Resume the evening that was under way when The Quandrel stopped?

After round %1: %2 banked this evening%3.

Yes puts it back as it stood. No starts afresh.</source>
        <translation>Den Abend fortsetzen, der lief, als der Quandrel anhielt?

Nach Runde %1: %2 an diesem Abend gebankt%3.

Ja stellt ihn wieder her, wie er war. Nein beginnt von vorn.</translation>
    </message>
</context>
<context>
    <name>RoomSound</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound Settings...</source>
        <translation>Toneinstellungen...</translation>
    </message>
</context>
<context>
    <name>RosterProcedures</name>
    <message>
        <source>The roster on screen was not saved to
%1

</source>
        <translation>Die angezeigten Spieler wurden nicht gespeichert unter
%1

</translation>
    </message>
    <message>
        <source>The file holds no names, so the roster is empty again.</source>
        <translation>Die Datei enthält keine Namen, daher ist die Spielerliste wieder leer.</translation>
    </message>
    <message>
        <source>The file holds these names, and they are the roster again:
</source>
        <translation>Die Datei enthält diese Namen, und sie sind wieder die Spieler:
</translation>
    </message>
</context>
<context>
    <name>RosterStore</name>
    <message>
        <source>The folder for the player list cannot be written:
%1</source>
        <translation>In den Ordner der Spielerliste kann nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>The folder for the player list could not be created:
%1</source>
        <translation>Der Ordner der Spielerliste konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Something else stands in its place.</source>
        <translation>An seiner Stelle steht etwas anderes.</translation>
    </message>
    <message>
        <source>The player list file
%1
could not be read, so it is not written over: whatever it holds would be lost unseen. Nothing was changed.</source>
        <translation>Die Spielerlistendatei
%1
konnte nicht gelesen werden und wird daher nicht überschrieben: Ihr Inhalt ginge ungesehen verloren. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The player list could not be saved to
%1</source>
        <translation>Die Spielerliste konnte nicht gespeichert werden unter
%1</translation>
    </message>
    <message>
        <source>The player list could not be read from
%1</source>
        <translation>Die Spielerliste konnte nicht gelesen werden aus
%1</translation>
    </message>
    <message>
        <source>

The file is left as it is, and nothing is saved over it until it can be read as a player list.</source>
        <translation>

Die Datei bleibt, wie sie ist, und nichts wird darüber gespeichert, bis sie als Spielerliste gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Enter time first</source>
        <translation>Zuerst die Zeit eingeben</translation>
    </message>
    <message>
        <source>Your total bank is £%1</source>
        <translation>Ihre Gesamtbank beträgt £%1</translation>
    </message>
</context>
<context>
    <name>RoundEnd</name>
    <message>
        <source>Statistically,  %1  is the Quandrel</source>
        <translation>Statistisch gesehen ist  %1  der Quandrel</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>RoundStart</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Let&apos;s Play The Quandrel</source>
        <translation>Spielen wir den Quandrel</translation>
    </message>
    <message>
        <source>We&apos;ll start with the strongest link from the last round, that&apos;s %1...</source>
        <translation>Wir beginnen mit dem stärksten Glied der letzten Runde, und das ist %1...</translation>
    </message>
</context>
<context>
    <name>SaveForm</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>name box</source>
        <translation>Namensfeld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>path line</source>
        <translation>Pfadzeile</translation>
    </message>
</context>
<context>
    <name>SavePlayerList</name>
    <message>
        <source>Invalid Path</source>
        <translation>Ungültiger Pfad</translation>
    </message>
    <message>
        <source>The player list could not be saved to
%1

%2</source>
        <translation>Die Spielerliste konnte nicht gespeichert werden unter
%1

%2</translation>
    </message>
</context>
<context>
    <name>ScoreboardPages</name>
    <message>
        <source>The Quandrel</source>
        <translation>Der Quandrel</translation>
    </message>
    <message>
        <source>The Quandrel scoreboard</source>
        <translation>Anzeigetafel des Quandrel</translation>
    </message>
    <message>
        <source>The Quandrel overlay</source>
        <translation>Einblendung des Quandrel</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Total bank</source>
        <translation>Gesamtbank</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The player with the lowest link strength</source>
        <translation>Der Spieler mit der geringsten Gliedstärke</translation>
    </message>
    <message>
        <source>The strongest link</source>
        <translation>Das stärkste Glied</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>reconnecting</source>
        <translation>Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>This link is no longer valid: ask the quiz master for the new one.</source>
        <translation>Dieser Link ist nicht mehr gültig: Bitten Sie den Quizmaster um den neuen.</translation>
    </message>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ScoreboardServer</name>
    <message>
        <source>Port %1 (%2) is in use by another program: choose another port.</source>
        <translation>Port %1 (%2) wird von einem anderen Programm verwendet: Wählen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: %3.</source>
        <translation>Port %1 (%2) kann nicht verwendet werden: %3.</translation>
    </message>
    <message>
        <source>Choose a port from 1 to 65534.</source>
        <translation>Wählen Sie einen Port von 1 bis 65534.</translation>
    </message>
    <message>
        <source>The links&apos; key is missing.</source>
        <translation>Der Schlüssel der Links fehlt.</translation>
    </message>
    <message>
        <source>the pages</source>
        <translation>die Seiten</translation>
    </message>
    <message>
        <source>the pages&apos; updates</source>
        <translation>die Aktualisierungen der Seiten</translation>
    </message>
    <message>
        <source>The scoreboard is too large to send to the pages: shorten the players&apos; names.</source>
        <translation>Die Anzeigetafel ist zu groß, um sie an die Seiten zu senden: Kürzen Sie die Namen der Spieler.</translation>
    </message>
</context>
<context>
    <name>ScoreboardWindow</name>
    <message>
        <source>Browser Scoreboard</source>
        <translation>Anzeigetafel im Browser</translation>
    </message>
    <message>
        <source>Serve the scoreboard</source>
        <translation>Anzeigetafel bereitstellen</translation>
    </message>
    <message>
        <source>Who may connect</source>
        <translation>Wer sich verbinden darf</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Nur dieser Computer</translation>
    </message>
    <message>
        <source>Computers on this network</source>
        <translation>Computer in diesem Netzwerk</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The pages&apos; port; their updates use the next one</source>
        <translation>Der Port der Seiten; ihre Aktualisierungen verwenden den nächsten</translation>
    </message>
    <message>
        <source>scoreboard status</source>
        <translation>Status der Anzeigetafel</translation>
    </message>
    <message>
        <source>scoreboard link</source>
        <translation>Link der Anzeigetafel</translation>
    </message>
    <message>
        <source>overlay link</source>
        <translation>Link der Einblendung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy scoreboard link</source>
        <translation>Link der Anzeigetafel kopieren</translation>
    </message>
    <message>
        <source>Copy overlay link</source>
        <translation>Link der Einblendung kopieren</translation>
    </message>
    <message>
        <source>New Links</source>
        <translation>Neue Links</translation>
    </message>
    <message>
        <source>Gives the links a new key: pages opened with the old links are refused</source>
        <translation>Gibt den Links einen neuen Schlüssel: Mit den alten Links geöffnete Seiten werden abgewiesen</translation>
    </message>
    <message>
        <source>The overlay&apos;s ground is transparent. For a solid colour add &amp;background= and a colour to its link, such as &amp;background=00ff00 or &amp;background=black.</source>
        <translation>Der Hintergrund der Einblendung ist durchsichtig. Für eine einheitliche Farbe hängen Sie &amp;background= und eine Farbe an ihren Link an, etwa &amp;background=00ff00 oder &amp;background=black.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Scoreboard:</source>
        <translation>Anzeigetafel:</translation>
    </message>
    <message>
        <source>Overlay:</source>
        <translation>Einblendung:</translation>
    </message>
    <message>
        <source>and %1 for the pages&apos; updates</source>
        <translation>und %1 für die Aktualisierungen der Seiten</translation>
    </message>
    <message>
        <source>Serving on port %1 to %2. %3 connected.</source>
        <translation>Bereitgestellt auf Port %1 für %2. %3 verbunden.</translation>
    </message>
    <message>
        <source>computers on this network</source>
        <translation>Computer in diesem Netzwerk</translation>
    </message>
    <message>
        <source>this computer only</source>
        <translation>nur diesen Computer</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source> Anyone on this network with a link can watch; nobody can change the show.</source>
        <translation> Jeder in diesem Netzwerk mit einem Link kann zusehen; niemand kann die Show ändern.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Nicht bereitgestellt.</translation>
    </message>
</context>
<context>
    <name>SetPlayers</name>
    <message>
        <source>The Maximum Number of Players is 20</source>
        <translation>Die Höchstzahl der Spieler ist 20</translation>
    </message>
    <message>
        <source>How Many Players?</source>
        <translation>Wie viele Spieler?</translation>
    </message>
    <message>
        <source>must enter number</source>
        <translation>bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Enter Name # %1</source>
        <translation>Namen Nr. %1 eingeben</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>keys of the main window</source>
        <translation>Tasten des Hauptfensters</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source> window</source>
        <translation> (Fenster)</translation>
    </message>
    <message>
        <source>notes on keys</source>
        <translation>Hinweise zu den Tasten</translation>
    </message>
    <message>
        <source>Alt+T belongs to both Total and Stop. Until the first round starts, Stop is greyed and Alt+T presses Total; from then on it moves the focus between Stop and Total, and Space presses the one that has it.</source>
        <translation>Alt+G drückt Gesamt und Alt+T Stopp. Bis die erste Runde beginnt, ist Stopp ausgegraut und Alt+T bewirkt nichts.</translation>
    </message>
    <message>
        <source>An Alt key whose button is hidden or greyed does nothing, and types nothing into a box.</source>
        <translation>Eine Alt-Taste, deren Schaltfläche ausgeblendet oder ausgegraut ist, bewirkt nichts und gibt auch nichts in ein Feld ein.</translation>
    </message>
    <message>
        <source>Ctrl+A is Add Player, also in the player box and the time box: it does not select their text.</source>
        <translation>Strg+A ist „Spieler hinzufügen“, auch im Spielerfeld oben und im Zeitfeld: Dort wird kein Text markiert.</translation>
    </message>
    <message>
        <source>Audience display: F11 or a double-click switches full screen on and off; Esc leaves full screen. F11 also works from the main window while the display is open.</source>
        <translation>Publikumsanzeige: F11 oder ein Doppelklick schaltet das Vollbild ein und aus; Esc verlässt das Vollbild. F11 wirkt auch im Hauptfenster, solange die Anzeige geöffnet ist.</translation>
    </message>
    <message>
        <source>Zoom In, Zoom Out, Actual Size and Fit to Window (View menu) scale the main window&apos;s layout from 100 % to 400 %; the zoom is kept for the next start.</source>
        <translation>„Vergrößern“, „Verkleinern“, „Originalgröße“ und „An Fenster anpassen“ (Menü „Ansicht“) skalieren das Layout des Hauptfensters von 100&#xa0;% bis 400&#xa0;%; die Zoomstufe bleibt für den nächsten Start erhalten.</translation>
    </message>
</context>
<context>
    <name>Show</name>
    <message>
        <source>Load Questions</source>
        <translation>Fragen laden</translation>
    </message>
    <message>
        <source>Questions cannot be loaded while a round runs. Load them between rounds.</source>
        <translation>Während einer Runde können keine Fragen geladen werden. Laden Sie sie zwischen den Runden.</translation>
    </message>
    <message>
        <source>The questions in use stay as they were.</source>
        <translation>Die verwendeten Fragen bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>ShowAnnouncer</name>
    <message>
        <source>%1 shown.</source>
        <translation>%1 eingeblendet.</translation>
    </message>
    <message>
        <source>%1 hidden.</source>
        <translation>%1 ausgeblendet.</translation>
    </message>
    <message>
        <source>Audience display opened.</source>
        <translation>Publikumsanzeige geöffnet.</translation>
    </message>
    <message>
        <source>Audience display closed.</source>
        <translation>Publikumsanzeige geschlossen.</translation>
    </message>
    <message>
        <source>Time box %1 seconds.</source>
        <translation>Zeitfeld: %1 Sekunden.</translation>
    </message>
    <message>
        <source>Question: %1</source>
        <translation>Frage: %1</translation>
    </message>
</context>
<context>
    <name>ShowJournal</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>The journal of the last show could not be read from
%1

%2

The show starts afresh.</source>
        <translation>Das Protokoll der letzten Show konnte nicht gelesen werden aus
%1

%2

Die Show beginnt von vorn.</translation>
    </message>
    <message>
        <source>The journal of the show could not be written to
%1

%2

The show goes on, but should the program stop, it could not be resumed.</source>
        <translation>Das Protokoll der Show konnte nicht geschrieben werden nach
%1

%2

Die Show geht weiter, aber sollte das Programm anhalten, könnte sie nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The latest change to the show could not be written to
%1

%2

The show goes on, and can still be resumed should the program stop: the journal
%3
is kept as before.</source>
        <translation>Die letzte Änderung der Show konnte nicht geschrieben werden nach
%1

%2

Die Show geht weiter und kann noch fortgesetzt werden, sollte das Programm anhalten: Das Protokoll
%3
bleibt wie zuvor erhalten.</translation>
    </message>
</context>
<context>
    <name>SoundWindow</name>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Plays a cue at this volume on this device</source>
        <translation>Spielt ein Tonsignal mit dieser Lautstärke auf diesem Gerät ab</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>&amp;Output device:</source>
        <translation>&amp;Ausgabegerät:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
</context>
<context>
    <name>SpokenChange</name>
    <message>
        <source>No name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>%1. £%2. Bank £%3.</source>
        <translation>%1. £%2. Bank £%3.</translation>
    </message>
    <message>
        <source>1 second.</source>
        <translation>1 Sekunde.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <translation>
            <numerusform>%n Sekunde.</numerusform>
            <numerusform>%n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clock paused.</source>
        <translation>Uhr angehalten.</translation>
    </message>
    <message>
        <source>Clock running.</source>
        <translation>Uhr läuft.</translation>
    </message>
    <message>
        <source>%1 for £%2.</source>
        <translation>%1 für £%2.</translation>
    </message>
    <message>
        <source>Bank £%1.</source>
        <translation>Bank £%1.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Undo %1 for %2.</source>
        <translation>Rückgängig gemacht: %1 für %2.</translation>
    </message>
    <message>
        <source>Redo %1 for %2.</source>
        <translation>Wiederhergestellt: %1 für %2.</translation>
    </message>
    <message>
        <source>Banked £%1, %2.</source>
        <translation>£%1 gebankt, %2.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
</context>
<context>
    <name>StartupHandlers</name>
    <message>
        <source>New Player list file created</source>
        <translation>Neue Spielerlistendatei angelegt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Link Strength</source>
        <translation>Gliedstärke</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Gebankt</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source> scroll bar</source>
        <translation> (Bildlaufleiste)</translation>
    </message>
</context>
<context>
    <name>UndoNote</name>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
</context>
</TS>
