<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutAndExit</name>
    <message>
        <source>The Unofficial Quandrel Computer<byte value="xd"/>
Written for quiz masters who run the show live<byte value="xd"/>
Pictures and program made by The Quandrel&apos;s developers</source>
        <translation>L&apos;ordinateur officieux du Quandrel<byte value="xd"/>
Écrit pour les animateurs de quiz qui mènent l&apos;émission en direct<byte value="xd"/>
Images et programme réalisés par les développeurs du Quandrel</translation>
    </message>
    <message>
        <source>About The Quandrel Computer</source>
        <translation>À propos de l&apos;ordinateur du Quandrel</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Au revoir</translation>
    </message>
</context>
<context>
    <name>AddPlayer</name>
    <message>
        <source>Enter New Name</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>Add Players</source>
        <translation>Ajouter des joueurs</translation>
    </message>
</context>
<context>
    <name>AudienceDisplay</name>
    <message>
        <source>Audience Display</source>
        <translation>Affichage public</translation>
    </message>
</context>
<context>
    <name>AudienceQuestion</name>
    <message>
        <source>audience question</source>
        <translation>question pour le public</translation>
    </message>
</context>
<context>
    <name>AudienceScene</name>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
</context>
<context>
    <name>AudienceSwitch</name>
    <message>
        <source>Audience Display Full Screen</source>
        <translation>Affichage public en plein écran</translation>
    </message>
</context>
<context>
    <name>AudienceView</name>
    <message>
        <source>audience view</source>
        <translation>vue du public</translation>
    </message>
    <message>
        <source>logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>host picture</source>
        <translation>portrait de la présentatrice</translation>
    </message>
    <message>
        <source>audience chain</source>
        <translation>chaîne pour le public</translation>
    </message>
    <message>
        <source>audience players</source>
        <translation>joueurs pour le public</translation>
    </message>
    <message>
        <source>audience message</source>
        <translation>message pour le public</translation>
    </message>
    <message>
        <source>audience player</source>
        <translation>joueur interrogé</translation>
    </message>
    <message>
        <source>audience clock</source>
        <translation>chronomètre pour le public</translation>
    </message>
    <message>
        <source>audience paused</source>
        <translation>pause pour le public</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>audience bank</source>
        <translation>banque pour le public</translation>
    </message>
    <message>
        <source>Total bank</source>
        <translation>Banque totale</translation>
    </message>
    <message>
        <source>audience total</source>
        <translation>total pour le public</translation>
    </message>
    <message>
        <source>audience lowest</source>
        <translation>maillon le plus faible pour le public</translation>
    </message>
    <message>
        <source>The strongest link</source>
        <translation>Le maillon le plus fort</translation>
    </message>
    <message>
        <source>audience strongest</source>
        <translation>maillon le plus fort pour le public</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>folder list</source>
        <translation>liste des dossiers</translation>
    </message>
</context>
<context>
    <name>EveningChartDrawing</name>
    <message>
        <source>No rounds played yet</source>
        <translation>Aucune manche jouée pour l&apos;instant</translation>
    </message>
    <message>
        <source>×  voted off after this round</source>
        <translation>×  éliminé après cette manche</translation>
    </message>
    <message>
        <source>Round bank</source>
        <translation>Banque de la manche</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Total cumulé</translation>
    </message>
    <message>
        <source>Money banked per round</source>
        <translation>Argent mis en banque par manche</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Link strength per round</source>
        <translation>Force du maillon par manche</translation>
    </message>
    <message>
        <source>Link strength</source>
        <translation>Force du maillon</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
</context>
<context>
    <name>EveningChartView</name>
    <message>
        <source>evening chart</source>
        <translation>graphique de la soirée</translation>
    </message>
    <message>
        <source>No rounds played yet</source>
        <translation>Aucune manche jouée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Money banked in %1 rounds, £ %2 in all, and the link strength of %3 players; the evening table holds the same figures</source>
        <translation>Argent mis en banque en %1 manches, £ %2 au total, et force du maillon de %3 joueurs ; le tableau de la soirée contient les mêmes chiffres</translation>
    </message>
</context>
<context>
    <name>EveningChartWindow</name>
    <message>
        <source>Evening Chart</source>
        <translation>Graphique de la soirée</translation>
    </message>
    <message>
        <source>evening table</source>
        <translation>tableau de la soirée</translation>
    </message>
    <message>
        <source>Each round&apos;s bank, the running total, and each player&apos;s link strength</source>
        <translation>La banque de chaque manche, le total cumulé et la force du maillon de chaque joueur</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Round bank</source>
        <translation>Banque de la manche</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Total cumulé</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart could not be saved to
%1

%2</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans
%1

%2</translation>
    </message>
</context>
<context>
    <name>EveningExport</name>
    <message>
        <source>No rounds played yet</source>
        <translation>Aucune manche jouée pour l&apos;instant</translation>
    </message>
    <message>
        <source>The evening could not be exported to
%1

%2</source>
        <translation>La soirée n&apos;a pas pu être exportée vers
%1

%2</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>It holds NUL bytes, so it is not a list of names.</source>
        <translation>Il contient des octets NUL : ce n&apos;est donc pas une liste de noms.</translation>
    </message>
</context>
<context>
    <name>FileProbe</name>
    <message>
        <source>It is a folder, not an ordinary file.</source>
        <translation>C&apos;est un dossier, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a device, not an ordinary file.</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not an ordinary file.</source>
        <translation>C&apos;est un tube nommé (FIFO), pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a socket, not an ordinary file.</source>
        <translation>C&apos;est une socket, pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>HistoryItems</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>JournalFormat</name>
    <message>
        <source>It is cut short.</source>
        <translation>Il est tronqué.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Il est endommagé.</translation>
    </message>
    <message>
        <source>It was written by another version of The Quandrel.</source>
        <translation>Il a été écrit par une autre version du Quandrel.</translation>
    </message>
    <message>
        <source>It holds figures that the show cannot hold.</source>
        <translation>Il contient des chiffres que l&apos;émission ne peut pas contenir.</translation>
    </message>
    <message>
        <source>It is larger than any journal of the show.</source>
        <translation>Il est plus grand que tout journal de l&apos;émission.</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The show holds more than the journal may keep.</source>
        <translation>L&apos;émission contient plus que ce que le journal peut garder.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source> menu</source>
        <translation> (menu)</translation>
    </message>
    <message>
        <source>menu bar</source>
        <translation>barre de menus</translation>
    </message>
    <message>
        <source>button</source>
        <translation>bouton</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The menus and the main window change to the new language when The Quandrel is started again. Messages and windows opened from now on use it already.</source>
        <translation>Les menus et la fenêtre principale passeront à la nouvelle langue au prochain démarrage du Quandrel. Les messages et les fenêtres ouverts désormais l&apos;utilisent déjà.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>file list</source>
        <translation>liste des fichiers</translation>
    </message>
</context>
<context>
    <name>LoadPlayerList</name>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>This is not a player list:
%1

%2

Nothing was loaded.</source>
        <translation>Ce n&apos;est pas une liste de joueurs :
%1

%2

Rien n&apos;a été chargé.</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>The Quandrel</source>
        <translation>Le Quandrel</translation>
    </message>
    <message>
        <source>background</source>
        <translation>arrière-plan</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>logo picture</source>
        <translation>image du logo</translation>
    </message>
    <message>
        <source>host picture</source>
        <translation>portrait de la présentatrice</translation>
    </message>
    <message>
        <source>statistics panel</source>
        <translation>panneau des statistiques</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>roster panel</source>
        <translation>panneau des joueurs</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>player box</source>
        <translation>champ du joueur</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>chain panel</source>
        <translation>panneau de la chaîne</translation>
    </message>
    <message>
        <source>bank panel</source>
        <translation>panneau de la banque</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Juste</translation>
    </message>
    <message>
        <source>&amp;Wrong</source>
        <translation>&amp;Faux</translation>
    </message>
    <message>
        <source>&amp;Bank</source>
        <translation>&amp;Banque</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rrêt</translation>
    </message>
    <message>
        <source>time box</source>
        <translation>champ du temps</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>- 10 seconds</source>
        <translation>- 10 secondes</translation>
    </message>
    <message>
        <source>&amp;Total</source>
        <translation>&amp;Total</translation>
    </message>
    <message>
        <source>marker panel</source>
        <translation>panneau du repère</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSE</translation>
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
        <translation>Statistiques en cours</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Set Players</source>
        <translation>Définir les joueurs</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Retirer un joueur</translation>
    </message>
    <message>
        <source>View Player List</source>
        <translation>Voir la liste des joueurs</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Load Player List</source>
        <translation>Charger une liste de joueurs</translation>
    </message>
    <message>
        <source>Save Player List</source>
        <translation>Enregistrer la liste des joueurs</translation>
    </message>
    <message>
        <source>Export Evening...</source>
        <translation>Exporter la soirée...</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Pause Clock</source>
        <translation>Mettre le chrono en pause</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Evening Chart</source>
        <translation>Graphique de la soirée</translation>
    </message>
    <message>
        <source>Browser Scoreboard...</source>
        <translation>Tableau des scores pour navigateur...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Audience Display</source>
        <translation>Affichage public</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PanelReading</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>No value reached</source>
        <translation>Aucune valeur atteinte</translation>
    </message>
    <message>
        <source>Reached </source>
        <translation>Atteint </translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <translation>niveau %1 sur %2</translation>
    </message>
    <message>
        <source>Bank </source>
        <translation>Banque </translation>
    </message>
    <message>
        <source>1 player: %1</source>
        <translation>1 joueur : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n players: %1</source>
        <translation>
            <numerusform>%n joueur : %1</numerusform>
            <numerusform>%n joueurs : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No players</source>
        <translation>Aucun joueur</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>%1 players: %2 and %3 more</source>
        <translation>%1 joueurs : %2 et %3 autres</translation>
    </message>
    <message>
        <source>Table of 1 player</source>
        <translation>Tableau de 1 joueur</translation>
    </message>
    <message>
        <source>Table of %1 players</source>
        <translation>Tableau de %1 joueurs</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>

The show goes on, but no journal of it is kept: should the program stop, it could not be resumed. An evening left to resume from before is kept until the program holds its lock again.</source>
        <translation>

L&apos;émission continue, mais aucun journal n&apos;en est tenu : si le programme s&apos;arrêtait, elle ne pourrait pas être reprise. Une soirée laissée à reprendre est conservée jusqu&apos;à ce que le programme détienne de nouveau son verrou.</translation>
    </message>
    <message>
        <source>The Quandrel is already running.</source>
        <translation>Le Quandrel est déjà lancé.</translation>
    </message>
    <message>
        <source>The lock file of the data folder
%1
is held by another program%2, which does not answer as The Quandrel would.</source>
        <translation>Le fichier de verrou du dossier de données
%1
est détenu par un autre programme%2, qui ne répond pas comme le ferait le Quandrel.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processus %1)</translation>
    </message>
    <message>
        <source>The Quandrel cannot keep its lock file in the data folder:
%1

%2</source>
        <translation>Le Quandrel ne peut pas garder son fichier de verrou dans le dossier de données :
%1

%2</translation>
    </message>
</context>
<context>
    <name>QuandrelWindow</name>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Export Evening</source>
        <translation>Exporter la soirée</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>QuestionCardSwitch</name>
    <message>
        <source>Load Questions...</source>
        <translation>Charger des questions...</translation>
    </message>
    <message>
        <source>Skip Question</source>
        <translation>Passer la question</translation>
    </message>
    <message>
        <source>Question Card</source>
        <translation>Fiche de question</translation>
    </message>
    <message>
        <source>Load Questions</source>
        <translation>Charger des questions</translation>
    </message>
    <message>
        <source>Question sets (*.csv *.tsv *.txt *.json)</source>
        <translation>Jeux de questions (*.csv *.tsv *.txt *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QuestionCardWindow</name>
    <message>
        <source>Question Card</source>
        <translation>Fiche de question</translation>
    </message>
    <message>
        <source>question set</source>
        <translation>jeu de questions</translation>
    </message>
    <message>
        <source>question category</source>
        <translation>catégorie de la question</translation>
    </message>
    <message>
        <source>questions left</source>
        <translation>questions restantes</translation>
    </message>
    <message>
        <source>question text</source>
        <translation>texte de la question</translation>
    </message>
    <message>
        <source>question answer</source>
        <translation>réponse à la question</translation>
    </message>
    <message>
        <source>Reset Asked Questions</source>
        <translation>Réinitialiser les questions posées</translation>
    </message>
    <message>
        <source>Show questions to the room</source>
        <translation>Montrer les questions à la salle</translation>
    </message>
    <message>
        <source>No questions are loaded: choose Saved &gt; Load Questions...</source>
        <translation>Aucune question n&apos;est chargée : choisissez Enregistré &gt; Charger des questions...</translation>
    </message>
    <message>
        <source>Questions from %1</source>
        <translation>Questions de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n restante</numerusform>
            <numerusform>%n restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every question of this set has been asked.</source>
        <translation>Toutes les questions de ce jeu ont été posées.</translation>
    </message>
    <message>
        <source>Load another set, or press Reset Asked Questions to start this one again.</source>
        <translation>Chargez un autre jeu, ou appuyez sur «&#xa0;Réinitialiser les questions posées&#xa0;» pour recommencer celui-ci.</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Réponse : %1</translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the question on line %2 has no answer.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : la question de la ligne %2 n&apos;a pas de réponse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 holds an answer without a question.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : la ligne %2 contient une réponse sans question.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 is neither a question (Q:) nor an answer (A:).</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : la ligne %2 n&apos;est ni une question (Q:) ni une réponse (A:).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the quoted field that begins on line %2 is never closed.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : le champ entre guillemets qui commence à la ligne %2 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the header on line %2 names no answer column.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : l&apos;en-tête de la ligne %2 ne désigne aucune colonne de réponse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: its JSON is damaged on line %2 (%3).</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : son JSON est endommagé à la ligne %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: its JSON holds no &quot;results&quot; list.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : son JSON ne contient pas de liste «&#xa0;results&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: record %2 of the results has no question.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : l&apos;entrée %2 de la liste «&#xa0;results&#xa0;» n&apos;a pas de question.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: the question of record %2 of the results has no answer.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : la question de l&apos;entrée %2 de la liste «&#xa0;results&#xa0;» n&apos;a pas de réponse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: line %2 holds a NUL byte, as no text file does.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : la ligne %2 contient un octet NUL, ce qu&apos;aucun fichier texte ne contient.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: it holds no questions.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : il ne contient aucune question.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: there is no such file.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions. %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as questions: it is larger than 50 MB.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de jeu de questions : il dépasse 50&#xa0;Mo.</translation>
    </message>
    <message>
        <source>The questions of &quot;%1&quot; could not be kept in the data folder: %2</source>
        <translation>Les questions de «&#xa0;%1&#xa0;» n&apos;ont pas pu être conservées dans le dossier de données : %2</translation>
    </message>
</context>
<context>
    <name>RemovePlayer</name>
    <message>
        <source>Which Player to Remove?</source>
        <translation>Quel joueur retirer&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t Play With Zero Players</source>
        <translation>Impossible de jouer sans joueur</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Nom introuvable</translation>
    </message>
    <message>
        <source>%1, You Are The Quandrel<byte value="xd"/>
           Goodbye.</source>
        <translation>%1, vous êtes le Quandrel<byte value="xd"/>
           Au revoir.</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>Au revoir&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ResumeShow</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>Resume the round that was running when The Quandrel stopped?

Round %1: %2 was to answer, %3 banked in the round, %4 left.

Yes puts the round back as it stood, with the clock paused until you untick Pause Clock. No starts afresh.</source>
        <translation>Reprendre la manche en cours lorsque le Quandrel s&apos;est arrêté&#xa0;?

Manche %1 : %2 devait répondre, %3 en banque dans la manche, %4 restantes.

Oui remet la manche telle qu&apos;elle était, chrono en pause jusqu&apos;à ce que vous décochiez «&#xa0;Mettre le chrono en pause&#xa0;». Non repart de zéro.</translation>
    </message>
    <message>
        <source>; the strongest link of the last round: %1</source>
        <translation>; maillon le plus fort de la dernière manche : %1</translation>
    </message>
    <message>
        <source>Resume the evening that was under way when The Quandrel stopped?

After round %1: %2 banked this evening%3.

Yes puts it back as it stood. No starts afresh.</source>
        <translation>Reprendre la soirée en cours lorsque le Quandrel s&apos;est arrêté&#xa0;?

Après la manche %1 : %2 en banque ce soir%3.

Oui la remet telle qu&apos;elle était. Non repart de zéro.</translation>
    </message>
</context>
<context>
    <name>RoomSound</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound Settings...</source>
        <translation>Réglages du son...</translation>
    </message>
</context>
<context>
    <name>RosterProcedures</name>
    <message>
        <source>The roster on screen was not saved to
%1

</source>
        <translation>Les joueurs affichés n&apos;ont pas été enregistrés dans
%1

</translation>
    </message>
    <message>
        <source>The file holds no names, so the roster is empty again.</source>
        <translation>Le fichier ne contient aucun nom : la liste des joueurs est de nouveau vide.</translation>
    </message>
    <message>
        <source>The file holds these names, and they are the roster again:
</source>
        <translation>Le fichier contient ces noms, qui redeviennent les joueurs :
</translation>
    </message>
</context>
<context>
    <name>RosterStore</name>
    <message>
        <source>The folder for the player list cannot be written:
%1</source>
        <translation>Impossible d&apos;écrire dans le dossier de la liste des joueurs :
%1</translation>
    </message>
    <message>
        <source>The folder for the player list could not be created:
%1</source>
        <translation>Le dossier de la liste des joueurs n&apos;a pas pu être créé :
%1</translation>
    </message>
    <message>
        <source>Something else stands in its place.</source>
        <translation>Autre chose se trouve à sa place.</translation>
    </message>
    <message>
        <source>The player list file
%1
could not be read, so it is not written over: whatever it holds would be lost unseen. Nothing was changed.</source>
        <translation>Le fichier de la liste des joueurs
%1
n&apos;a pas pu être lu ; il n&apos;est donc pas écrasé : son contenu serait perdu sans avoir été vu. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The player list could not be saved to
%1</source>
        <translation>La liste des joueurs n&apos;a pas pu être enregistrée dans
%1</translation>
    </message>
    <message>
        <source>The player list could not be read from
%1</source>
        <translation>La liste des joueurs n&apos;a pas pu être lue depuis
%1</translation>
    </message>
    <message>
        <source>

The file is left as it is, and nothing is saved over it until it can be read as a player list.</source>
        <translation>

Le fichier est laissé tel quel, et rien n&apos;est enregistré par-dessus tant qu&apos;il ne peut pas être lu comme une liste de joueurs.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Enter time first</source>
        <translation>Saisissez d&apos;abord le temps</translation>
    </message>
    <message>
        <source>Your total bank is £%1</source>
        <translation>Votre banque totale est de £%1</translation>
    </message>
</context>
<context>
    <name>RoundEnd</name>
    <message>
        <source>Statistically,  %1  is the Quandrel</source>
        <translation>Statistiquement,  %1  est le Quandrel</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
</context>
<context>
    <name>RoundStart</name>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Let&apos;s Play The Quandrel</source>
        <translation>Jouons au Quandrel</translation>
    </message>
    <message>
        <source>We&apos;ll start with the strongest link from the last round, that&apos;s %1...</source>
        <translation>Nous commençons par le maillon le plus fort de la dernière manche, c&apos;est-à-dire %1...</translation>
    </message>
</context>
<context>
    <name>SaveForm</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>name box</source>
        <translation>champ du nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>path line</source>
        <translation>ligne du chemin</translation>
    </message>
</context>
<context>
    <name>SavePlayerList</name>
    <message>
        <source>Invalid Path</source>
        <translation>Chemin non valide</translation>
    </message>
    <message>
        <source>The player list could not be saved to
%1

%2</source>
        <translation>La liste des joueurs n&apos;a pas pu être enregistrée dans
%1

%2</translation>
    </message>
</context>
<context>
    <name>ScoreboardPages</name>
    <message>
        <source>The Quandrel</source>
        <translation>Le Quandrel</translation>
    </message>
    <message>
        <source>The Quandrel scoreboard</source>
        <translation>Tableau des scores du Quandrel</translation>
    </message>
    <message>
        <source>The Quandrel overlay</source>
        <translation>Incrustation du Quandrel</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Total bank</source>
        <translation>Banque totale</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The player with the lowest link strength</source>
        <translation>Le joueur à la plus faible force de maillon</translation>
    </message>
    <message>
        <source>The strongest link</source>
        <translation>Le maillon le plus fort</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>reconnecting</source>
        <translation>reconnexion</translation>
    </message>
    <message>
        <source>This link is no longer valid: ask the quiz master for the new one.</source>
        <translation>Ce lien n&apos;est plus valide : demandez le nouveau à l&apos;animateur du quiz.</translation>
    </message>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>ScoreboardServer</name>
    <message>
        <source>Port %1 (%2) is in use by another program: choose another port.</source>
        <translation>Le port %1 (%2) est utilisé par un autre programme : choisissez un autre port.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: %3.</source>
        <translation>Le port %1 (%2) ne peut pas être utilisé : %3.</translation>
    </message>
    <message>
        <source>Choose a port from 1 to 65534.</source>
        <translation>Choisissez un port de 1 à 65534.</translation>
    </message>
    <message>
        <source>The links&apos; key is missing.</source>
        <translation>La clé des liens manque.</translation>
    </message>
    <message>
        <source>the pages</source>
        <translation>les pages</translation>
    </message>
    <message>
        <source>the pages&apos; updates</source>
        <translation>les mises à jour des pages</translation>
    </message>
    <message>
        <source>The scoreboard is too large to send to the pages: shorten the players&apos; names.</source>
        <translation>Le tableau des scores est trop grand pour être envoyé aux pages : raccourcissez les noms des joueurs.</translation>
    </message>
</context>
<context>
    <name>ScoreboardWindow</name>
    <message>
        <source>Browser Scoreboard</source>
        <translation>Tableau des scores pour navigateur</translation>
    </message>
    <message>
        <source>Serve the scoreboard</source>
        <translation>Diffuser le tableau des scores</translation>
    </message>
    <message>
        <source>Who may connect</source>
        <translation>Qui peut se connecter</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Cet ordinateur seulement</translation>
    </message>
    <message>
        <source>Computers on this network</source>
        <translation>Les ordinateurs de ce réseau</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>The pages&apos; port; their updates use the next one</source>
        <translation>Le port des pages ; leurs mises à jour utilisent le suivant</translation>
    </message>
    <message>
        <source>scoreboard status</source>
        <translation>état du tableau des scores</translation>
    </message>
    <message>
        <source>scoreboard link</source>
        <translation>lien du tableau des scores</translation>
    </message>
    <message>
        <source>overlay link</source>
        <translation>lien de l&apos;incrustation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy scoreboard link</source>
        <translation>Copier le lien du tableau des scores</translation>
    </message>
    <message>
        <source>Copy overlay link</source>
        <translation>Copier le lien de l&apos;incrustation</translation>
    </message>
    <message>
        <source>New Links</source>
        <translation>Nouveaux liens</translation>
    </message>
    <message>
        <source>Gives the links a new key: pages opened with the old links are refused</source>
        <translation>Donne une nouvelle clé aux liens : les pages ouvertes avec les anciens liens sont refusées</translation>
    </message>
    <message>
        <source>The overlay&apos;s ground is transparent. For a solid colour add &amp;background= and a colour to its link, such as &amp;background=00ff00 or &amp;background=black.</source>
        <translation>Le fond de l&apos;incrustation est transparent. Pour une couleur unie, ajoutez &amp;background= et une couleur à son lien, par exemple &amp;background=00ff00 ou &amp;background=black.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Scoreboard:</source>
        <translation>Tableau des scores&#xa0;:</translation>
    </message>
    <message>
        <source>Overlay:</source>
        <translation>Incrustation&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 for the pages&apos; updates</source>
        <translation>et %1 pour les mises à jour des pages</translation>
    </message>
    <message>
        <source>Serving on port %1 to %2. %3 connected.</source>
        <translation>Diffusion sur le port %1 pour %2. %3 connectée(s).</translation>
    </message>
    <message>
        <source>computers on this network</source>
        <translation>les ordinateurs de ce réseau</translation>
    </message>
    <message>
        <source>this computer only</source>
        <translation>cet ordinateur seulement</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source> Anyone on this network with a link can watch; nobody can change the show.</source>
        <translation> Toute personne de ce réseau disposant d&apos;un lien peut regarder ; personne ne peut modifier l&apos;émission.</translation>
    </message>
    <message>
        <source>Not serving.</source>
        <translation>Pas de diffusion.</translation>
    </message>
</context>
<context>
    <name>SetPlayers</name>
    <message>
        <source>The Maximum Number of Players is 20</source>
        <translation>Le nombre maximal de joueurs est 20</translation>
    </message>
    <message>
        <source>How Many Players?</source>
        <translation>Combien de joueurs&#xa0;?</translation>
    </message>
    <message>
        <source>must enter number</source>
        <translation>saisissez un nombre</translation>
    </message>
    <message>
        <source>Enter Name # %1</source>
        <translation>Saisissez le nom nº %1</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>keys of the main window</source>
        <translation>touches de la fenêtre principale</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source> window</source>
        <translation> (fenêtre)</translation>
    </message>
    <message>
        <source>notes on keys</source>
        <translation>remarques sur les touches</translation>
    </message>
    <message>
        <source>Alt+T belongs to both Total and Stop. Until the first round starts, Stop is greyed and Alt+T presses Total; from then on it moves the focus between Stop and Total, and Space presses the one that has it.</source>
        <translation>Alt+T appuie sur Total et Alt+R sur Arrêt. Tant que la première manche n&apos;a pas commencé, Arrêt est grisé et Alt+R ne fait rien.</translation>
    </message>
    <message>
        <source>An Alt key whose button is hidden or greyed does nothing, and types nothing into a box.</source>
        <translation>Une touche Alt dont le bouton est masqué ou grisé ne fait rien et ne saisit rien dans un champ.</translation>
    </message>
    <message>
        <source>Ctrl+A is Add Player, also in the player box and the time box: it does not select their text.</source>
        <translation>Ctrl+A correspond à «&#xa0;Ajouter un joueur&#xa0;», y compris dans le champ du joueur et le champ du temps : il n&apos;en sélectionne pas le texte.</translation>
    </message>
    <message>
        <source>Audience display: F11 or a double-click switches full screen on and off; Esc leaves full screen. F11 also works from the main window while the display is open.</source>
        <translation>Affichage public : F11 ou un double-clic active et désactive le plein écran ; Échap quitte le plein écran. F11 fonctionne aussi depuis la fenêtre principale tant que l&apos;affichage est ouvert.</translation>
    </message>
    <message>
        <source>Zoom In, Zoom Out, Actual Size and Fit to Window (View menu) scale the main window&apos;s layout from 100 % to 400 %; the zoom is kept for the next start.</source>
        <translation>«&#xa0;Zoom avant&#xa0;», «&#xa0;Zoom arrière&#xa0;», «&#xa0;Taille réelle&#xa0;» et «&#xa0;Ajuster à la fenêtre&#xa0;» (menu Affichage) mettent à l&apos;échelle la disposition de la fenêtre principale, de 100&#xa0;% à 400&#xa0;% ; le zoom est conservé pour le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Show</name>
    <message>
        <source>Load Questions</source>
        <translation>Charger des questions</translation>
    </message>
    <message>
        <source>Questions cannot be loaded while a round runs. Load them between rounds.</source>
        <translation>Impossible de charger des questions pendant une manche. Chargez-les entre deux manches.</translation>
    </message>
    <message>
        <source>The questions in use stay as they were.</source>
        <translation>Les questions en cours d&apos;utilisation restent inchangées.</translation>
    </message>
</context>
<context>
    <name>ShowAnnouncer</name>
    <message>
        <source>%1 shown.</source>
        <translation>%1 affiché.</translation>
    </message>
    <message>
        <source>%1 hidden.</source>
        <translation>%1 masqué.</translation>
    </message>
    <message>
        <source>Audience display opened.</source>
        <translation>Affichage public ouvert.</translation>
    </message>
    <message>
        <source>Audience display closed.</source>
        <translation>Affichage public fermé.</translation>
    </message>
    <message>
        <source>Time box %1 seconds.</source>
        <translation>Champ du temps : %1 secondes.</translation>
    </message>
    <message>
        <source>Question: %1</source>
        <translation>Question : %1</translation>
    </message>
</context>
<context>
    <name>ShowJournal</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The journal of the last show could not be read from
%1

%2

The show starts afresh.</source>
        <translation>Le journal de la dernière émission n&apos;a pas pu être lu depuis
%1

%2

L&apos;émission repart de zéro.</translation>
    </message>
    <message>
        <source>The journal of the show could not be written to
%1

%2

The show goes on, but should the program stop, it could not be resumed.</source>
        <translation>Le journal de l&apos;émission n&apos;a pas pu être écrit dans
%1

%2

L&apos;émission continue, mais si le programme s&apos;arrêtait, elle ne pourrait pas être reprise.</translation>
    </message>
    <message>
        <source>The latest change to the show could not be written to
%1

%2

The show goes on, and can still be resumed should the program stop: the journal
%3
is kept as before.</source>
        <translation>La dernière modification de l&apos;émission n&apos;a pas pu être écrite dans
%1

%2

L&apos;émission continue et pourra encore être reprise si le programme s&apos;arrête : le journal
%3
est conservé comme avant.</translation>
    </message>
</context>
<context>
    <name>SoundWindow</name>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Réglages du son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>Plays a cue at this volume on this device</source>
        <translation>Joue un signal sonore à ce volume sur ce périphérique</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Output device:</source>
        <translation>&amp;Périphérique de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
</context>
<context>
    <name>SpokenChange</name>
    <message>
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>%1. £%2. Bank £%3.</source>
        <translation>%1. £%2. Banque £%3.</translation>
    </message>
    <message>
        <source>1 second.</source>
        <translation>1 seconde.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds.</source>
        <translation>
            <numerusform>%n seconde.</numerusform>
            <numerusform>%n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clock paused.</source>
        <translation>Chrono en pause.</translation>
    </message>
    <message>
        <source>Clock running.</source>
        <translation>Chrono en marche.</translation>
    </message>
    <message>
        <source>%1 for £%2.</source>
        <translation>%1 pour £%2.</translation>
    </message>
    <message>
        <source>Bank £%1.</source>
        <translation>Banque £%1.</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Undo %1 for %2.</source>
        <translation>Annulé : %1 pour %2.</translation>
    </message>
    <message>
        <source>Redo %1 for %2.</source>
        <translation>Rétabli : %1 pour %2.</translation>
    </message>
    <message>
        <source>Banked £%1, %2.</source>
        <translation>£%1 mis en banque, %2.</translation>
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
        <translation>Nouveau fichier de liste des joueurs créé</translation>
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
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Link Strength</source>
        <translation>Force du maillon</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>En banque</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source> scroll bar</source>
        <translation> (barre de défilement)</translation>
    </message>
</context>
<context>
    <name>UndoNote</name>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
</context>
</TS>
