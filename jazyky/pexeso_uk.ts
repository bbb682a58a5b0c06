<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Dialogy</name>
    <message>
        <source>Uložené hry (*.txt)</source>
        <translation>Збережені ігри (*.txt)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.</source>
        <translation>%1%2Натисніть OK, щоб знехтувати помилкою з ризиком пошкодити дані.%3Натисніть Скасувати, щоб завершити програму.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Невідомий виняток</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>MenaKariet</name>
    <message>
        <source>karta %1</source>
        <translation>картка %1</translation>
    </message>
    <message>
        <source>Zvieratá – siluety</source>
        <translation>Тварини – силуети</translation>
    </message>
    <message>
        <source>Kone a lúka</source>
        <translation>Коні та луг</translation>
    </message>
    <message>
        <source>Pravek</source>
        <translation>Прадавні часи</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Власні фото</translation>
    </message>
</context>
<context>
    <name>Nastavenia</name>
    <message>
        <source>Voľba platí, ale nedá sa uložiť: %1.</source>
        <translation>Вибір діє, але його не вдається зберегти: %1.</translation>
    </message>
</context>
<context>
    <name>PristupnaPlocha</name>
    <message>
        <source>Otočiť</source>
        <translation>Перевернути</translation>
    </message>
    <message>
        <source>Otočí kartu ako kliknutie na ňu</source>
        <translation>Перевертає картку, як клацання по ній</translation>
    </message>
    <message>
        <source>Hracia plocha</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Karty v %1 riadkoch a %2 stĺpcoch. Šípky, Home a End presúvajú rámček, medzerník alebo Enter otočí kartu.</source>
        <translation>Картки в %1 рядках і %2 стовпцях. Стрілки, Home і End пересувають рамку, пропуск або Enter перевертає картку.</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>riadok %1, stĺpec %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
</context>
<context>
    <name>Pristupnost</name>
    <message>
        <source>Počítač otočil: %1, riadok %2, stĺpec %3</source>
        <translation>Комп’ютер перевернув: %1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>Nie je to pár.</source>
        <translation>Це не пара.</translation>
    </message>
    <message>
        <source> našiel pár, skóre </source>
        <translation> знаходить пару, рахунок </translation>
    </message>
    <message>
        <source> Koniec hry, všetky páry sú nájdené.</source>
        <translation> Кінець гри, усі пари знайдено.</translation>
    </message>
    <message>
        <source>Na ťahu je </source>
        <translation>Зараз ходить </translation>
    </message>
    <message>
        <source>Čas vypršal, ťah prepadá.</source>
        <translation>Час вичерпано, хід втрачено.</translation>
    </message>
    <message>
        <source>Nahraná hra, skóre %1 : %2, na ťahu je %3</source>
        <translation>Завантажена гра, рахунок %1 : %2, зараз ходить %3</translation>
    </message>
    <message>
        <source>Nová hra, na ťahu je </source>
        <translation>Нова гра, зараз ходить </translation>
    </message>
    <message>
        <source>Čas %1 z %2 sekúnd.</source>
        <translation>Час %1 з %2 секунд.</translation>
    </message>
    <message numerus="yes">
        <source>Čas %n sekúnd, bez limitu.</source>
        <translation>
            <numerusform>Час %n секунда, без обмеження.</numerusform>
            <numerusform>Час %n секунди, без обмеження.</numerusform>
            <numerusform>Час %n секунд, без обмеження.</numerusform>
        </translation>
    </message>
    <message>
        <source>Všetky páry sú nájdené.</source>
        <translation>Усі пари знайдено.</translation>
    </message>
    <message numerus="yes">
        <source>Zostáva %n párov.</source>
        <translation>
            <numerusform>Залишилася %n пара.</numerusform>
            <numerusform>Залишилися %n пари.</numerusform>
            <numerusform>Залишилося %n пар.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skóre %1 : %2. Na ťahu je %3. </source>
        <translation>Рахунок %1 : %2. Зараз ходить %3. </translation>
    </message>
    <message>
        <source>Súbor výsledkov bol poškodený. Je odložený ako %1 a výsledky idú do nového.</source>
        <translation>Файл результатів був пошкоджений. Його відкладено як %1, а результати йдуть до нового.</translation>
    </message>
    <message>
        <source>Výsledok sa nezapísal: výsledky zapísala novšia verzia hry.</source>
        <translation>Результат не записано: результати записала новіша версія гри.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program.</source>
        <translation>Результат поки не вдалося записати: файл результатів тримає інша програма.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: %1.</source>
        <translation>Результат поки не вдалося записати: %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Počet hráčov</source>
        <translation>Кількість гравців</translation>
    </message>
    <message>
        <source>1 hráč vs. PC</source>
        <translation>Проти ПК</translation>
    </message>
    <message>
        <source>2 hráči</source>
        <translation>2 гравці</translation>
    </message>
    <message>
        <source>Výber kariet</source>
        <translation>Вибір карток</translation>
    </message>
    <message>
        <source>Obtiažnosť</source>
        <translation>Складність</translation>
    </message>
    <message>
        <source>Ľahká</source>
        <translation>Легка</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Важка</translation>
    </message>
    <message>
        <source>Veľkosť hracieho poľa</source>
        <translation>Розмір ігрового поля</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Uložiť hru</source>
        <translation>Зберегти гру</translation>
    </message>
    <message>
        <source>Nahrať hru</source>
        <translation>Завантажити гру</translation>
    </message>
    <message>
        <source>Na ťahu je</source>
        <translation>Зараз ходить</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Skóre Hráča 1</source>
        <translation>Рахунок 1</translation>
    </message>
    <message>
        <source>Skóre Hráča 2</source>
        <translation>Рахунок 2</translation>
    </message>
    <message>
        <source>Remíza so skóre </source>
        <translation>Нічия з рахунком </translation>
    </message>
    <message>
        <source>Vyhral Hráč 1 so skóre </source>
        <translation>Переміг гравець 1 з рахунком </translation>
    </message>
    <message>
        <source>Vyhral Hráč 2 so skóre </source>
        <translation>Переміг гравець 2 з рахунком </translation>
    </message>
    <message>
        <source>Jazyk hry je teraz slovenčina.</source>
        <translation>Мова гри тепер українська.</translation>
    </message>
    <message>
        <source>Obtiažnosť: </source>
        <translation>Складність: </translation>
    </message>
    <message>
        <source>5 stĺpcov a 4 riadky, 10 párov</source>
        <translation>5 стовпців і 4 рядки, 10 пар</translation>
    </message>
    <message>
        <source>7 stĺpcov a 4 riadky, 14 párov</source>
        <translation>7 стовпців і 4 рядки, 14 пар</translation>
    </message>
    <message>
        <source>9 stĺpcov a 4 riadky, 18 párov</source>
        <translation>9 стовпців і 4 рядки, 18 пар</translation>
    </message>
    <message>
        <source>Ľahká, Stredná alebo Ťažká; platí od novej hry</source>
        <translation>Легка, Середня або Важка; діє з нової гри</translation>
    </message>
    <message>
        <source>; skratka </source>
        <translation>; скорочення </translation>
    </message>
    <message>
        <source>Začne novú hru so zvolenými možnosťami</source>
        <translation>Починає нову гру з вибраними параметрами</translation>
    </message>
    <message>
        <source>Uloží rozohranú hru do súboru</source>
        <translation>Зберігає розпочату гру до файлу</translation>
    </message>
    <message>
        <source>Nahrá uloženú hru zo súboru</source>
        <translation>Завантажує збережену гру з файлу</translation>
    </message>
    <message>
        <source>Zvuky vypnuté</source>
        <translation>Звуки вимкнено</translation>
    </message>
    <message>
        <source>Zvuky zapnuté</source>
        <translation>Звуки увімкнено</translation>
    </message>
    <message>
        <source>Uloženie prebehlo úspešne</source>
        <translation>Збереження пройшло успішно</translation>
    </message>
    <message>
        <source>Veľkosť %1 %</source>
        <translation>Розмір %1 %</translation>
    </message>
    <message>
        <source>Veľkosť okna</source>
        <translation>Розмір вікна</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť</source>
        <translation>Початковий розмір</translation>
    </message>
</context>
<context>
    <name>TPlocha</name>
    <message>
        <source>Súbor nie je uložená hra: </source>
        <translation>Файл не є збереженою грою: </translation>
    </message>
    <message>
        <source>na riadku 6 je šírka %1, povolené je 1 až %2.</source>
        <translation>у рядку 6 ширина %1, дозволено від 1 до %2.</translation>
    </message>
    <message>
        <source>na riadku 8 je pauza %1 ms, povolené je 0 až %2 ms.</source>
        <translation>у рядку 8 пауза %1 мс, дозволено від 0 до %2 мс.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2, povolené sú 0 až %3.</source>
        <translation>у рядку %1 картка %2, дозволено від 0 до %3.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2 už tretíkrát, každá karta má byť práve na dvoch miestach.</source>
        <translation>у рядку %1 картка %2 втретє, кожна картка має бути рівно на двох місцях.</translation>
    </message>
    <message>
        <source>na riadkoch %1 a %2 je jedna karta dvojice %3 nájdená a druhá nie.</source>
        <translation>у рядках %1 і %2 одну картку пари %3 знайдено, а другу ні.</translation>
    </message>
    <message>
        <source>na riadku 4 je počet hráčov %1, povolené je 1 alebo 2.</source>
        <translation>у рядку 4 кількість гравців %1, дозволено 1 або 2.</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Не вдається відкрити файл «%1»</translation>
    </message>
    <message>
        <source>na riadku %1 má byť %2 znakov 0 a 1, jeden pre každú kartu.</source>
        <translation>у рядку %1 має бути %2 знаків 0 і 1, по одному для кожної картки.</translation>
    </message>
    <message>
        <source>na riadku %1 môžu byť len znaky 0 a 1.</source>
        <translation>у рядку %1 можуть бути лише знаки 0 і 1.</translation>
    </message>
    <message>
        <source>na riadku %1 má karta %2 slovo %3-krát, má ho mať práve jedna z dvojice.</source>
        <translation>у рядку %1 картка %2 має слово %3 раз(и), а мати його має рівно одна з пари.</translation>
    </message>
    <message>
        <source>hra so slovami sa tu nedá ukázať.</source>
        <translation>гру зі словами тут не можна показати.</translation>
    </message>
</context>
<context>
    <name>TPomoc</name>
    <message>
        <source>Pexeso – pomoc</source>
        <translation>Pexeso – довідка</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Pravidlá, obtiažnosť, klávesy a ukladanie hry</source>
        <translation>Правила, складність, клавіші та збереження гри</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TVlastneFotky</name>
    <message>
        <source>Zrušiť</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Na vlastné karty nestačí pamäť (Out of memory). Karty sa nezmenili.</source>
        <translation>Для власних карток не вистачає пам’яті (Out of memory). Картки не змінено.</translation>
    </message>
    <message>
        <source>Načítavajú sa fotky: %1 z %2 hotových.</source>
        <translation>Читання фото: готово %1 з %2.</translation>
    </message>
    <message>
        <source>Zapisujú sa vlastné karty…</source>
        <translation>Записування власних карток…</translation>
    </message>
    <message numerus="yes">
        <source>%n obrázkov</source>
        <translation>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображень</numerusform>
        </translation>
    </message>
    <message>
        <source>Pôvodné obrázky, ktoré doplnia vlastné karty, sa nedajú prečítať (%1). Karty sa nezmenili.</source>
        <translation>Не вдається прочитати початкові зображення, що доповнюють власні картки (%1). Картки не змінено.</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</source>
        <translation>Зображення (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Vlastné fotky: vybraté %1, pridajte ďalšie</source>
        <translation>Власні фото: вибрано %1, додайте ще</translation>
    </message>
    <message>
        <source>Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.</source>
        <translation>Для власних карток потрібно щонайменше %1. Ви вибрали %2, виберіть ще %3.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.</source>
        <translation>Лише ваші фото будуть на кожному полі: 5 × 4, 7 × 4 і 9 × 4.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Лише ваші фото будуть на полях 5 × 4 і 7 × 4; на полі 9 × 4 картки доповнять початкові зображення.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Лише ваші фото будуть на полі 5 × 4; на полях 7 × 4 і 9 × 4 картки доповнять початкові зображення.</translation>
    </message>
    <message>
        <source>Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.</source>
        <translation>Власні картки з %1 готові. %2 Вони діятимуть з наступної нової гри.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>a %1 ďalších</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source> Karty majú miesto najviac pre %1 fotiek, a tak sa vynechali tie, ktoré sú podľa mena posledné: %2.</source>
        <translation> На картках є місце щонайбільше для %1 фото, тому пропущено останні за назвою: %2.</translation>
    </message>
    <message>
        <source>Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. Zmazať ich?</source>
        <translation>Власні картки з фото буде видалено, а на їхнє місце повернуться початкові зображення. Видалити їх?</translation>
    </message>
    <message>
        <source>Vlastné fotky…</source>
        <translation>Власні фото…</translation>
    </message>
    <message>
        <source>Pôvodné obrázky</source>
        <translation>Початкові зображення</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Власні фото</translation>
    </message>
    <message>
        <source>Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné fotky…“, „Pôvodné obrázky“ a „Obrázok a slovo“.</source>
        <translation>Права кнопка миші (або Shift+F10) відкриває меню: «Власні фото…», «Початкові зображення» і «Зображення і слово».</translation>
    </message>
</context>
<context>
    <name>TVolbaJazyka</name>
    <message>
        <source>Jazyk</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>TVolbyHraca</name>
    <message>
        <source>Čas na ťah podľa obtiažnosti</source>
        <translation>Час на хід за складністю</translation>
    </message>
    <message>
        <source>Dvojnásobný čas na ťah</source>
        <translation>Подвійний час на хід</translation>
    </message>
    <message>
        <source>Bez časového limitu</source>
        <translation>Без обмеження часу</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si pamätá videné karty</source>
        <translation>Гра проти комп’ютера, що пам’ятає бачені картки</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si karty nepamätá</source>
        <translation>Гра проти комп’ютера, що не пам’ятає карток</translation>
    </message>
    <message>
        <source>Čas na ťah: dvojnásobný</source>
        <translation>Час на хід: подвійний</translation>
    </message>
    <message>
        <source>Čas na ťah: bez časového limitu</source>
        <translation>Час на хід: без обмеження</translation>
    </message>
    <message>
        <source>Čas na ťah: podľa obtiažnosti</source>
        <translation>Час на хід: за складністю</translation>
    </message>
    <message>
        <source>Počítač si pamätá karty</source>
        <translation>Комп’ютер пам’ятає картки</translation>
    </message>
    <message>
        <source>Pozretie kariet: podľa obtiažnosti</source>
        <translation>Огляд карток: за складністю</translation>
    </message>
    <message>
        <source>Pozretie kariet: dvojnásobne</source>
        <translation>Огляд карток: удвічі довше</translation>
    </message>
    <message>
        <source>Pozretie kariet: kým hráč neklikne</source>
        <translation>Огляд карток: поки гравець не клацне</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené dvojnásobne dlho</source>
        <translation>Картки без пари залишаються відкритими вдвічі довше</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves</source>
        <translation>Картки без пари залишаються відкритими, поки гравець не клацне або не натисне клавішу</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené podľa obtiažnosti</source>
        <translation>Картки без пари залишаються відкритими залежно від складності</translation>
    </message>
    <message>
        <source>Obrázok a slovo je zapnuté: jedna karta z páru ukáže obrázok, druhá jeho meno</source>
        <translation>Зображення і слово увімкнено: одна картка з пари показує зображення, друга — його назву</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Зображення і слово</translation>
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
        <translation>Комп’ютер із пам’яттю</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Remíza</source>
        <translation>Нічия</translation>
    </message>
    <message>
        <source>Výhra</source>
        <translation>Перемога</translation>
    </message>
    <message>
        <source>Vyhral Hráč 1</source>
        <translation>Переміг гравець 1</translation>
    </message>
    <message>
        <source>Vyhral Hráč 2</source>
        <translation>Переміг гравець 2</translation>
    </message>
    <message>
        <source>najlepší čas</source>
        <translation>найкращий час</translation>
    </message>
    <message>
        <source>najmenej ťahov</source>
        <translation>найменше ходів</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <translation>dd.MM.yyyy H:mm</translation>
    </message>
    <message>
        <source>Dvaja hráči</source>
        <translation>Два гравці</translation>
    </message>
    <message>
        <source>Proti počítaču s pamäťou</source>
        <translation>Проти комп’ютера з пам’яттю</translation>
    </message>
    <message>
        <source>Proti počítaču</source>
        <translation>Проти комп’ютера</translation>
    </message>
    <message>
        <source>– (nahratá)</source>
        <translation>– (завантажена)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Pexeso – výsledky</source>
        <translation>Pexeso – результати</translation>
    </message>
    <message>
        <source>Načítavam…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Výsledky zapísala novšia verzia hry. Táto ich len ukazuje a nové k nim nepridá.</source>
        <translation>Результати записала новіша версія гри. Ця лише показує їх і нових не додає.</translation>
    </message>
    <message>
        <source>Súper</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Veľkosť</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Перемоги</translation>
    </message>
    <message>
        <source>Remízy</source>
        <translation>Нічиї</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Поразки</translation>
    </message>
    <message>
        <source>Najlepší čas</source>
        <translation>Найкращий час</translation>
    </message>
    <message>
        <source>Najmenej ťahov</source>
        <translation>Найменше ходів</translation>
    </message>
    <message>
        <source>Výhry Hráča 1</source>
        <translation>Перемоги гравця 1</translation>
    </message>
    <message>
        <source>Výhry Hráča 2</source>
        <translation>Перемоги гравця 2</translation>
    </message>
    <message>
        <source>Posledné hry</source>
        <translation>Останні ігри</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Ťahy</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>Rekord</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Vymazať výsledky</source>
        <translation>Стерти результати</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>Результати не вдалося стерти.</translation>
    </message>
    <message>
        <source> (nový rekord)</source>
        <translation> (новий рекорд)</translation>
    </message>
    <message>
        <source>Vymazať všetky výsledky? Vymazané sa nedajú vrátiť.</source>
        <translation>Стерти всі результати? Стерті не можна повернути.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Nechať</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Зображення і слово</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Páry</source>
        <translation>Пари</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>Ľahká</source>
        <translation>Легка</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Важка</translation>
    </message>
</context>
<context>
    <name>Udalosti</name>
    <message>
        <source>Hráč 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>nájdená</source>
        <translation>знайдена</translation>
    </message>
    <message>
        <source>rubom hore</source>
        <translation>сорочкою догори</translation>
    </message>
    <message>
        <source>nápis %1</source>
        <translation>напис %1</translation>
    </message>
</context>
<context>
    <name>VlastnaSada</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra pozná, alebo je poškodený. Karty sa nezmenili.</source>
        <translation>Не вдається прочитати зображення «%1»: гра не знає такого зображення, або воно пошкоджене. Картки не змінено.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 megapixelov (fotky vo formáte JPEG s postupným načítaním do 32, ostatné formáty okrem JPEG do 30 megapixelov, so 16 bitmi na farbu do 25). Karty sa nezmenili.</source>
        <translation>Зображення «%1» завелике: гра приймає фото до 64 МБ і до 150 мегапікселів (прогресивний JPEG до 32, інші формати, крім JPEG, до 30 мегапікселів, з 16 бітами на колір до 25). Картки не змінено.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký alebo poškodený: jeho čítanie by vzalo viac pamäti alebo času, než hra dá jednej fotke. Karty sa nezmenili.</source>
        <translation>Зображення «%1» завелике або пошкоджене: його читання забрало б більше пам’яті чи часу, ніж гра дає одному фото. Картки не змінено.</translation>
    </message>
    <message>
        <source>Fotky sa nedajú čítať: chýba program „%1“ (%2). Karty sa nezmenili.</source>
        <translation>Не вдається читати фото: бракує програми «%1» (%2). Картки не змінено.</translation>
    </message>
    <message>
        <source>Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa nezmenili.</source>
        <translation>Не вдається записати власні картки до теки «%1» (%2). Картки не змінено.</translation>
    </message>
    <message>
        <source>Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili.</source>
        <translation>Система не знає теки для даних гравця. Картки не змінено.</translation>
    </message>
    <message>
        <source>Zrušené. Karty sa nezmenili.</source>
        <translation>Скасовано. Картки не змінено.</translation>
    </message>
    <message>
        <source>Vlastné karty práve zapisuje iná spustená hra. Skúste to o chvíľu znova. Karty sa nezmenili.</source>
        <translation>Власні картки зараз записує інша запущена гра. Спробуйте трохи згодом. Картки не змінено.</translation>
    </message>
</context>
<context>
    <name>Vysledky</name>
    <message>
        <source>najlepší čas %1 s</source>
        <translation>найкращий час %1 с</translation>
    </message>
    <message>
        <source>najmenej ťahov %1</source>
        <translation>найменше ходів %1</translation>
    </message>
    <message>
        <source>Nový rekord, %1, %2: %3.</source>
        <translation>Новий рекорд, %1, %2: %3.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> і </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Не вдається відкрити файл «%1»</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Забагато відкритих файлів</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Помилка запису на диск</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Помилка читання з диска</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» не є цілим числом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean.</source>
        <translation>«%1» не є логічним значенням.</translation>
    </message>
</context>
</TS>
