<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Dialogy</name>
    <message>
        <source>Uložené hry (*.txt)</source>
        <translation>Saved games (*.txt)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.</source>
        <translation>%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MenaKariet</name>
    <message>
        <source>karta %1</source>
        <translation>card %1</translation>
    </message>
    <message>
        <source>Zvieratá – siluety</source>
        <translation>Animals – silhouettes</translation>
    </message>
    <message>
        <source>Kone a lúka</source>
        <translation>Horses and meadow</translation>
    </message>
    <message>
        <source>Pravek</source>
        <translation>Prehistory</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Own photos</translation>
    </message>
</context>
<context>
    <name>Nastavenia</name>
    <message>
        <source>Voľba platí, ale nedá sa uložiť: %1.</source>
        <translation>The choice holds but cannot be kept: %1.</translation>
    </message>
</context>
<context>
    <name>PristupnaPlocha</name>
    <message>
        <source>Otočiť</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Otočí kartu ako kliknutie na ňu</source>
        <translation>Turns the card as a click on it does</translation>
    </message>
    <message>
        <source>Hracia plocha</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Karty v %1 riadkoch a %2 stĺpcoch. Šípky, Home a End presúvajú rámček, medzerník alebo Enter otočí kartu.</source>
        <translation>Cards in %1 rows and %2 columns. The arrows, Home and End move the frame, Space or Enter turns the card.</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>riadok %1, stĺpec %2</source>
        <translation>row %1, column %2</translation>
    </message>
</context>
<context>
    <name>Pristupnost</name>
    <message>
        <source>Počítač otočil: %1, riadok %2, stĺpec %3</source>
        <translation>The computer turned: %1, row %2, column %3</translation>
    </message>
    <message>
        <source>Nie je to pár.</source>
        <translation>Not a pair.</translation>
    </message>
    <message>
        <source> našiel pár, skóre </source>
        <translation> found a pair, score </translation>
    </message>
    <message>
        <source> Koniec hry, všetky páry sú nájdené.</source>
        <translation> Game over, every pair is found.</translation>
    </message>
    <message>
        <source>Na ťahu je </source>
        <translation>Now on turn: </translation>
    </message>
    <message>
        <source>Čas vypršal, ťah prepadá.</source>
        <translation>Time is up, the move is lost.</translation>
    </message>
    <message>
        <source>Nahraná hra, skóre %1 : %2, na ťahu je %3</source>
        <translation>Loaded game, score %1 : %2, now on turn: %3</translation>
    </message>
    <message>
        <source>Nová hra, na ťahu je </source>
        <translation>New game, now on turn: </translation>
    </message>
    <message>
        <source>Čas %1 z %2 sekúnd.</source>
        <translation>Time %1 of %2 seconds.</translation>
    </message>
    <message numerus="yes">
        <source>Čas %n sekúnd, bez limitu.</source>
        <translation>
            <numerusform>Time %n second, no limit.</numerusform>
            <numerusform>Time %n seconds, no limit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Všetky páry sú nájdené.</source>
        <translation>Every pair is found.</translation>
    </message>
    <message numerus="yes">
        <source>Zostáva %n párov.</source>
        <translation>
            <numerusform>%n pair is left.</numerusform>
            <numerusform>%n pairs are left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skóre %1 : %2. Na ťahu je %3. </source>
        <translation>Score %1 : %2. Now on turn: %3. </translation>
    </message>
    <message>
        <source>Súbor výsledkov bol poškodený. Je odložený ako %1 a výsledky idú do nového.</source>
        <translation>The results file was damaged. It is set aside as %1, and the results go to a new one.</translation>
    </message>
    <message>
        <source>Výsledok sa nezapísal: výsledky zapísala novšia verzia hry.</source>
        <translation>The result was not written: a newer version of the game wrote the results.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program.</source>
        <translation>The result could not be written yet: another program holds the results file.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: %1.</source>
        <translation>The result could not be written yet: %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Počet hráčov</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>1 hráč vs. PC</source>
        <translation>1 vs. PC</translation>
    </message>
    <message>
        <source>2 hráči</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>Výber kariet</source>
        <translation>Card set</translation>
    </message>
    <message>
        <source>Obtiažnosť</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ľahká</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Veľkosť hracieho poľa</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Uložiť hru</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Nahrať hru</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Na ťahu je</source>
        <translation>Now on turn</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Skóre Hráča 1</source>
        <translation>Score player 1</translation>
    </message>
    <message>
        <source>Skóre Hráča 2</source>
        <translation>Score player 2</translation>
    </message>
    <message>
        <source>Remíza so skóre </source>
        <translation>A draw with the score </translation>
    </message>
    <message>
        <source>Vyhral Hráč 1 so skóre </source>
        <translation>Player 1 won with the score </translation>
    </message>
    <message>
        <source>Vyhral Hráč 2 so skóre </source>
        <translation>Player 2 won with the score </translation>
    </message>
    <message>
        <source>Jazyk hry je teraz slovenčina.</source>
        <translation>The game is now in English.</translation>
    </message>
    <message>
        <source>Obtiažnosť: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>5 stĺpcov a 4 riadky, 10 párov</source>
        <translation>5 columns and 4 rows, 10 pairs</translation>
    </message>
    <message>
        <source>7 stĺpcov a 4 riadky, 14 párov</source>
        <translation>7 columns and 4 rows, 14 pairs</translation>
    </message>
    <message>
        <source>9 stĺpcov a 4 riadky, 18 párov</source>
        <translation>9 columns and 4 rows, 18 pairs</translation>
    </message>
    <message>
        <source>Ľahká, Stredná alebo Ťažká; platí od novej hry</source>
        <translation>Easy, Medium or Hard; from the next new game</translation>
    </message>
    <message>
        <source>; skratka </source>
        <translation>; shortcut </translation>
    </message>
    <message>
        <source>Začne novú hru so zvolenými možnosťami</source>
        <translation>Starts a new game with the chosen options</translation>
    </message>
    <message>
        <source>Uloží rozohranú hru do súboru</source>
        <translation>Saves the game in progress to a file</translation>
    </message>
    <message>
        <source>Nahrá uloženú hru zo súboru</source>
        <translation>Loads a saved game from a file</translation>
    </message>
    <message>
        <source>Zvuky vypnuté</source>
        <translation>Sounds off</translation>
    </message>
    <message>
        <source>Zvuky zapnuté</source>
        <translation>Sounds on</translation>
    </message>
    <message>
        <source>Uloženie prebehlo úspešne</source>
        <translation>The game was saved</translation>
    </message>
    <message>
        <source>Veľkosť %1 %</source>
        <translation>Size %1 %</translation>
    </message>
    <message>
        <source>Veľkosť okna</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť</source>
        <translation>Original size</translation>
    </message>
</context>
<context>
    <name>TPlocha</name>
    <message>
        <source>Súbor nie je uložená hra: </source>
        <translation>The file is not a saved game: </translation>
    </message>
    <message>
        <source>na riadku 6 je šírka %1, povolené je 1 až %2.</source>
        <translation>line 6 holds the width %1, allowed are 1 to %2.</translation>
    </message>
    <message>
        <source>na riadku 8 je pauza %1 ms, povolené je 0 až %2 ms.</source>
        <translation>line 8 holds the pause %1 ms, allowed are 0 to %2 ms.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2, povolené sú 0 až %3.</source>
        <translation>line %1 holds the card %2, allowed are 0 to %3.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2 už tretíkrát, každá karta má byť práve na dvoch miestach.</source>
        <translation>line %1 holds the card %2 a third time, every card must be in exactly two places.</translation>
    </message>
    <message>
        <source>na riadkoch %1 a %2 je jedna karta dvojice %3 nájdená a druhá nie.</source>
        <translation>lines %1 and %2 hold one card of the pair %3 found and the other not.</translation>
    </message>
    <message>
        <source>na riadku 4 je počet hráčov %1, povolené je 1 alebo 2.</source>
        <translation>line 4 holds %1 players, allowed are 1 or 2.</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Unable to open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>na riadku %1 má byť %2 znakov 0 a 1, jeden pre každú kartu.</source>
        <translation>line %1 must hold %2 characters 0 and 1, one for each card.</translation>
    </message>
    <message>
        <source>na riadku %1 môžu byť len znaky 0 a 1.</source>
        <translation>line %1 may hold only the characters 0 and 1.</translation>
    </message>
    <message>
        <source>na riadku %1 má karta %2 slovo %3-krát, má ho mať práve jedna z dvojice.</source>
        <translation>on line %1 the card %2 is a word %3 times; exactly one of the pair must be.</translation>
    </message>
    <message>
        <source>hra so slovami sa tu nedá ukázať.</source>
        <translation>a game with words cannot be shown here.</translation>
    </message>
</context>
<context>
    <name>TPomoc</name>
    <message>
        <source>Pexeso – pomoc</source>
        <translation>Pexeso – help</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pravidlá, obtiažnosť, klávesy a ukladanie hry</source>
        <translation>Rules, levels, keys and saving</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TVlastneFotky</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Na vlastné karty nestačí pamäť (Out of memory). Karty sa nezmenili.</source>
        <translation>There is not enough memory for own cards (Out of memory). The cards have not changed.</translation>
    </message>
    <message>
        <source>Načítavajú sa fotky: %1 z %2 hotových.</source>
        <translation>Reading photos: %1 of %2 done.</translation>
    </message>
    <message>
        <source>Zapisujú sa vlastné karty…</source>
        <translation>Writing own cards…</translation>
    </message>
    <message numerus="yes">
        <source>%n obrázkov</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message>
        <source>Pôvodné obrázky, ktoré doplnia vlastné karty, sa nedajú prečítať (%1). Karty sa nezmenili.</source>
        <translation>The original pictures that fill up own cards cannot be read (%1). The cards have not changed.</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Vlastné fotky: vybraté %1, pridajte ďalšie</source>
        <translation>Own photos: %1 chosen, add more</translation>
    </message>
    <message>
        <source>Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.</source>
        <translation>Own cards need at least %1. You chose %2, choose %3 more.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.</source>
        <translation>Only your photos will be on every board: 5 × 4, 7 × 4 and 9 × 4.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Only your photos will be on the boards 5 × 4 and 7 × 4; on the board 9 × 4 original pictures fill up the cards.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Only your photos will be on the board 5 × 4; on the boards 7 × 4 and 9 × 4 original pictures fill up the cards.</translation>
    </message>
    <message>
        <source>Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.</source>
        <translation>Own cards from %1 are made. %2 They are used from the next new game.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>a %1 ďalších</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source> Karty majú miesto najviac pre %1 fotiek, a tak sa vynechali tie, ktoré sú podľa mena posledné: %2.</source>
        <translation> The cards have room for at most %1 photos, so those last by name were left out: %2.</translation>
    </message>
    <message>
        <source>Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. Zmazať ich?</source>
        <translation>The own cards from photos are deleted and the original pictures come back in their place. Delete them?</translation>
    </message>
    <message>
        <source>Vlastné fotky…</source>
        <translation>Own photos…</translation>
    </message>
    <message>
        <source>Pôvodné obrázky</source>
        <translation>Original pictures</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Own photos</translation>
    </message>
    <message>
        <source>Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné fotky…“, „Pôvodné obrázky“ a „Obrázok a slovo“.</source>
        <translation>The right mouse button (or Shift+F10) opens a menu: “Own photos…”, “Original pictures” and “Picture and word”.</translation>
    </message>
</context>
<context>
    <name>TVolbaJazyka</name>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TVolbyHraca</name>
    <message>
        <source>Čas na ťah podľa obtiažnosti</source>
        <translation>Time for a move by level</translation>
    </message>
    <message>
        <source>Dvojnásobný čas na ťah</source>
        <translation>Double time for a move</translation>
    </message>
    <message>
        <source>Bez časového limitu</source>
        <translation>No time limit</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si pamätá videné karty</source>
        <translation>A game against the computer that remembers the cards it has seen</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si karty nepamätá</source>
        <translation>A game against the computer that remembers no card</translation>
    </message>
    <message>
        <source>Čas na ťah: dvojnásobný</source>
        <translation>Time for a move: double</translation>
    </message>
    <message>
        <source>Čas na ťah: bez časového limitu</source>
        <translation>Time for a move: no limit</translation>
    </message>
    <message>
        <source>Čas na ťah: podľa obtiažnosti</source>
        <translation>Time for a move: by level</translation>
    </message>
    <message>
        <source>Počítač si pamätá karty</source>
        <translation>The computer remembers cards</translation>
    </message>
    <message>
        <source>Pozretie kariet: podľa obtiažnosti</source>
        <translation>Time to look: by level</translation>
    </message>
    <message>
        <source>Pozretie kariet: dvojnásobne</source>
        <translation>Time to look: twice as long</translation>
    </message>
    <message>
        <source>Pozretie kariet: kým hráč neklikne</source>
        <translation>Time to look: until the player clicks</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené dvojnásobne dlho</source>
        <translation>Unmatched cards stay face up twice as long</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves</source>
        <translation>Unmatched cards stay face up until the player clicks or presses a key</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené podľa obtiažnosti</source>
        <translation>Unmatched cards stay face up as long as the level sets</translation>
    </message>
    <message>
        <source>Obrázok a slovo je zapnuté: jedna karta z páru ukáže obrázok, druhá jeho meno</source>
        <translation>Picture and word is on: one card of a pair shows the picture, the other its name</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Picture and word</translation>
    </message>
</context>
<context>
    <name>TVysledkyOkno</name>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Počítač s pamäťou</source>
        <translation>Computer with memory</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Remíza</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Výhra</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Vyhral Hráč 1</source>
        <translation>Player 1 won</translation>
    </message>
    <message>
        <source>Vyhral Hráč 2</source>
        <translation>Player 2 won</translation>
    </message>
    <message>
        <source>najlepší čas</source>
        <translation>best time</translation>
    </message>
    <message>
        <source>najmenej ťahov</source>
        <translation>fewest moves</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <translation>d MMM yyyy H:mm</translation>
    </message>
    <message>
        <source>Dvaja hráči</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Proti počítaču s pamäťou</source>
        <translation>Against the computer with memory</translation>
    </message>
    <message>
        <source>Proti počítaču</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>– (nahratá)</source>
        <translation>– (loaded)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Pexeso – výsledky</source>
        <translation>Pexeso – results</translation>
    </message>
    <message>
        <source>Načítavam…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Výsledky zapísala novšia verzia hry. Táto ich len ukazuje a nové k nim nepridá.</source>
        <translation>A newer version of the game wrote the results. This one only shows them and adds none.</translation>
    </message>
    <message>
        <source>Súper</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Veľkosť</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Remízy</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Najlepší čas</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Najmenej ťahov</source>
        <translation>Fewest moves</translation>
    </message>
    <message>
        <source>Výhry Hráča 1</source>
        <translation>Player 1 wins</translation>
    </message>
    <message>
        <source>Výhry Hráča 2</source>
        <translation>Player 2 wins</translation>
    </message>
    <message>
        <source>Posledné hry</source>
        <translation>Last games</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ťahy</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Rekord</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vymazať výsledky</source>
        <translation>Clear results</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>The results could not be cleared.</translation>
    </message>
    <message>
        <source> (nový rekord)</source>
        <translation> (new record)</translation>
    </message>
    <message>
        <source>Vymazať všetky výsledky? Vymazané sa nedajú vrátiť.</source>
        <translation>Clear every result? Cleared results cannot be brought back.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Nechať</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Picture and word</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Páry</source>
        <translation>Pairs</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>Ľahká</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>Udalosti</name>
    <message>
        <source>Hráč 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>nájdená</source>
        <translation>found</translation>
    </message>
    <message>
        <source>rubom hore</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>nápis %1</source>
        <translation>word %1</translation>
    </message>
</context>
<context>
    <name>VlastnaSada</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra pozná, alebo je poškodený. Karty sa nezmenili.</source>
        <translation>The picture “%1” cannot be read: it is no picture the game knows, or it is damaged. The cards have not changed.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 megapixelov (fotky vo formáte JPEG s postupným načítaním do 32, ostatné formáty okrem JPEG do 30 megapixelov, so 16 bitmi na farbu do 25). Karty sa nezmenili.</source>
        <translation>The picture “%1” is too large: the game takes photos up to 64 MB and 150 megapixels (a progressive JPEG up to 32, formats other than JPEG up to 30 megapixels, with 16 bits a colour up to 25). The cards have not changed.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký alebo poškodený: jeho čítanie by vzalo viac pamäti alebo času, než hra dá jednej fotke. Karty sa nezmenili.</source>
        <translation>The picture “%1” is too large or damaged: reading it would take more memory or time than the game gives one photo. The cards have not changed.</translation>
    </message>
    <message>
        <source>Fotky sa nedajú čítať: chýba program „%1“ (%2). Karty sa nezmenili.</source>
        <translation>The photos cannot be read: the program “%1” is missing (%2). The cards have not changed.</translation>
    </message>
    <message>
        <source>Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa nezmenili.</source>
        <translation>Own cards cannot be written to the folder “%1” (%2). The cards have not changed.</translation>
    </message>
    <message>
        <source>Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili.</source>
        <translation>The system knows no folder for the player’s data. The cards have not changed.</translation>
    </message>
    <message>
        <source>Zrušené. Karty sa nezmenili.</source>
        <translation>Cancelled. The cards have not changed.</translation>
    </message>
    <message>
        <source>Vlastné karty práve zapisuje iná spustená hra. Skúste to o chvíľu znova. Karty sa nezmenili.</source>
        <translation>Another running game is writing own cards just now. Try again in a moment. The cards have not changed.</translation>
    </message>
</context>
<context>
    <name>Vysledky</name>
    <message>
        <source>najlepší čas %1 s</source>
        <translation>best time %1 s</translation>
    </message>
    <message>
        <source>najmenej ťahov %1</source>
        <translation>fewest moves %1</translation>
    </message>
    <message>
        <source>Nový rekord, %1, %2: %3.</source>
        <translation>A new record, %1, %2: %3.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Unable to open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Disk write error</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Disk read error</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>&quot;%1&quot; is an invalid integer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean.</source>
        <translation>&quot;%1&quot; is not a valid boolean.</translation>
    </message>
</context>
</TS>
