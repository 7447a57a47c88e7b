/*
 * Holds the interface wording as compile-time C strings, three for each caption: a Kor_, an Eng_
 * and a Jpn_ constant that share the rest of their name. Nothing here chooses a language, so the
 * code that shows a text has to pick the prefix itself. The constants need no set-up and can be
 * read at any time, even while other globals are being initialized. A new caption needs all three
 * forms added by hand, as no check ties them together.
 */
#pragma once
// Every caption and tutorial line of the interface, in Korean, English and
// Japanese. Plain constants with no engine behind them, so that the asset
// generator can read them too; Scripts carries them as its own class-wide texts.
//
// Texts are used exactly as written: "\n" is a line feed, "<br>" is the labels'
// own line-break markup, and Japanese writes the long vowel as an ASCII '-'.

namespace text {

// clang-format off
struct InterfaceTexts {
    // Tutorial lines, in the order the tutorial types them.
    static constexpr const char* Kor_Tuto1 = "언어를 선택해주세요.";
    // Static constexpr members are implicitly inline, so many sources can include this header
    // without a separate definition of each constant.
    static constexpr const char* Eng_Tuto1 = "Select your language.";
    static constexpr const char* Jpn_Tuto1 = "言語を選択してください。";
    static constexpr const char* Kor_Tuto2 = "플럼틱테이블에 오신 걸 환영해요!";
    static constexpr const char* Eng_Tuto2 = "Welcome to the Plumtik Table!";
    static constexpr const char* Jpn_Tuto2 = "プラムティクテ-ブルへようこそ！";
    // The lines run 2, 2a, 3, and later 6, 6a, 7, so their names cannot be derived from a plain
    // count from 1 to 10.
    static constexpr const char* Kor_Tuto2a = "이곳에서 모을 수 있는 아이템은\n전부 고유한 소리를 갖고있어요.";
    static constexpr const char* Eng_Tuto2a = "The items you can collect\nin here have their own sounds.";
    static constexpr const char* Jpn_Tuto2a = "ここで集められるアイテムは\nすべて固有の音を持っています。";
    // Line feeds are placed by hand and fall at different points in each language, so a reworded
    // line needs its breaks set again.
    static constexpr const char* Kor_Tuto3 = "테이블에 아이템들을 배치해\n특별한 소리 조합을\n만들어보세요.";
    static constexpr const char* Eng_Tuto3 = "Put the items on the table\nand find a favorite sound\ncombination.";
    static constexpr const char* Jpn_Tuto3 = "テ-ブルにアイテムを配置して、\n特別な音の組み合わせを\n作成してください。";
    // The two hours are plain wording, a digit in Korean and Japanese and a word in English.
    // Changing the charging interval means changing all three sentences too.
    static constexpr const char* Kor_Tuto4 = "상점에서 사용할 수 있는 코인은\n2시간마다 하나씩 자동으로\n충전돼요.";
    static constexpr const char* Eng_Tuto4 = "One coin is automatically\ncharged every two hours.";
    static constexpr const char* Jpn_Tuto4 = "お店で使えるコインは、\n2 時間ごとに 1 つずつ自動的に\nチャ-ジされます。";
    // The limit of 10 is wording as well. At one coin every two hours, an empty store is full
    // after 20 hours.
    static constexpr const char* Kor_Tuto5 = "최대 10개까지 모아둘 수 있으니\n틈틈이 접속해 코인을\n받아가세요.";
    static constexpr const char* Eng_Tuto5 = "You can keep up to 10 coins\nwhile away, so take them from\ntime to time.";
    static constexpr const char* Jpn_Tuto5 = "最大10個まで集めておくことが\nできますので、時々接続して\nコインを受け取ってください。";
    // This line only announces the 20 coins; it credits nothing. Whoever shows it has to see to
    // the gift, and a different amount has to be written into each language.
    static constexpr const char* Kor_Tuto6 = "처음 오셨으니 20코인을\n드릴게요.\n상점으로 가서 마음에 드는\n팩을 사보세요.";
    // Unlike the Korean line this one has no line feed, so where it wraps is left to whatever
    // draws it.
    static constexpr const char* Eng_Tuto6 = "It's your first time, so I'll give you 20 coins. Go to the shop and buy something.";
    static constexpr const char* Jpn_Tuto6 = "初めてなので20コインを差し上げます。お店に行ってお気に入りのパックを買ってみてください。";
    // Sends the player to the shop like Tuto6 but promises no coins, so the two lines are not
    // interchangeable.
    static constexpr const char* Kor_Tuto6a = "한 번 상점으로 가서 마음에 드는 팩을 사보세요.";
    static constexpr const char* Eng_Tuto6a = "Go to the shop and buy\nsomething.";
    static constexpr const char* Jpn_Tuto6a = "一度お店に行ってお気に入りのパックを買ってみてください。";
    // Quotes the caption of EditButton1, so renaming that button means rewording this line as
    // well.
    static constexpr const char* Kor_Tuto7 = "테이블 편집 버튼을 누르면\n테이블에 아이템을 배치할 수\n있어요.";
    static constexpr const char* Eng_Tuto7 = "Table Edit: Change or place\nitems on the table.";
    static constexpr const char* Jpn_Tuto7 = "テ-ブルエディットボタンを\n押すと、テ-ブルにアイテムを\n配置できます。";
    // The Korean and English lines use the word shown on CollectButton, so the two have to change
    // together.
    static constexpr const char* Kor_Tuto8 = "상자에서는 지금까지 모은\n아이템들을 확인해볼 수 있어요.";
    static constexpr const char* Eng_Tuto8 = "Box: Check the collected\nitems.";
    static constexpr const char* Jpn_Tuto8 = "箱では今まで集めたアイテムを\n確認することができます。";
    static constexpr const char* Kor_Tuto9 = "대략적인 설명은 여기까지예요.\n나머지는 직접 눌러보는게\n더 이해가 빠를거예요.";
    static constexpr const char* Eng_Tuto9 = "That's all for the rough explanation. It would be easier to understand if you press the rest yourself.";
    static constexpr const char* Jpn_Tuto9 = "大まかな説明はここまでです。\n残りは直接押してみるのがもっと\n理解が早いと思います。";
    static constexpr const char* Kor_Tuto10 = "언젠가 또 만날 일이 있을거예요.\n그럼 즐거운 수집 되세요!";
    static constexpr const char* Eng_Tuto10 = "We'll meet again someday. Enjoy your collection then!";
    static constexpr const char* Jpn_Tuto10 = "いつかまた会うことが\nあるでしょう。 それでは、楽しい収集をお過ごしください!";

    // Page captions and messages.
    static constexpr const char* Kor_delete = "회수";
    // Despite the name, the Korean and Japanese words mean taking items back, not destroying them.
    // Erasing the player's data is worded by Del1 and Del2.
    static constexpr const char* Eng_delete = "CLEAR";
    static constexpr const char* Jpn_delete = "回収";
    static constexpr const char* Kor_deleteAll = "전부 회수";
    static constexpr const char* Eng_deleteAll = "CLEAR All";
    static constexpr const char* Jpn_deleteAll = "全部回収";
    // The number is part of each caption, so every preset has a trio of its own. Another preset
    // would need three more constants.
    static constexpr const char* Kor_preset1 = "프리셋1";
    static constexpr const char* Eng_preset1 = "Preset1";
    static constexpr const char* Jpn_preset1 = "プリセット1";
    static constexpr const char* Kor_preset2 = "프리셋2";
    static constexpr const char* Eng_preset2 = "Preset2";
    static constexpr const char* Jpn_preset2 = "プリセット2";
    static constexpr const char* Kor_preset3 = "프리셋3";
    static constexpr const char* Eng_preset3 = "Preset3";
    static constexpr const char* Jpn_preset3 = "プリセット3";
    static constexpr const char* Kor_EditButton1 = "테이블 편집";
    static constexpr const char* Eng_EditButton1 = "Table Edit";
    // The break is a br tag and not a line feed. Code that measures or draws this text without a
    // label has to handle the tag itself, or it appears as letters.
    static constexpr const char* Jpn_EditButton1 = "テ-ブル<br>エディット";
    static constexpr const char* Kor_EditButton2 = "편집 모드 종료";
    static constexpr const char* Eng_EditButton2 = "Exit<br>Edit Mode";
    static constexpr const char* Jpn_EditButton2 = "エディット<br>モ-ド終了";
    static constexpr const char* Kor_ShopButton = "상점";
    static constexpr const char* Eng_ShopButton = "Shop";
    static constexpr const char* Jpn_ShopButton = "おみせ";
    static constexpr const char* Kor_CollectButton = "상자";
    static constexpr const char* Eng_CollectButton = "Box";
    static constexpr const char* Jpn_CollectButton = "ばこ";
    // Korean and English match EditButton1, but the Japanese title has no break, so one cannot
    // stand in for the other.
    static constexpr const char* Kor_ScrollTitle = "테이블 편집";
    static constexpr const char* Eng_ScrollTitle = "Table Edit";
    static constexpr const char* Jpn_ScrollTitle = "テ-ブルエディット";
    static constexpr const char* Kor_Tapto = "계속하려면 탭하세요";
    static constexpr const char* Eng_Tapto = "Tap to continue";
    static constexpr const char* Jpn_Tapto = "タップして続ける";
    static constexpr const char* Kor_Noitem = "아이템 없음";
    static constexpr const char* Eng_Noitem = "No items";
    static constexpr const char* Jpn_Noitem = "アイテムなし";
    static constexpr const char* Kor_Del1 = "데이터 삭제";
    static constexpr const char* Eng_Del1 = "Delete data";
    static constexpr const char* Jpn_Del1 = "デ-タリセット";
    // Promises that the app closes after the reset, so the code that erases the record has to end
    // the app too for this to stay true.
    static constexpr const char* Kor_Del2 = "모든 기록이 초기화되며\n앱이 종료됩니다.\n계속 하시겠습니까?";
    static constexpr const char* Eng_Del2 = "All datas are initialized\nand the app will shutdown.\nAre you sure you want to continue?";
    static constexpr const char* Jpn_Del2 = "すべてのデ-タが初期化され、\nアプリが終了します。\n 本当に続けますか？";
    static constexpr const char* Kor_shot = "촬영 성공!";
    static constexpr const char* Eng_shot = "Capture Success!";
    static constexpr const char* Jpn_shot = "撮影成功!";
    static constexpr const char* Kor_share = "공유";
    static constexpr const char* Eng_share = "Share";
    static constexpr const char* Jpn_share = "共有";
    // Only the second line is translated; the first is a name and stays the same in all three
    // languages.
    static constexpr const char* Kor_other = "Wexmoor\n플레이스토어";
    static constexpr const char* Eng_other = "Wexmoor\nPlay Store";
    static constexpr const char* Jpn_other = "Wexmoor\nプレイストア";
    static constexpr const char* Kor_Toy = "장난감";
    static constexpr const char* Eng_Toy = "Toys";
    static constexpr const char* Jpn_Toy = "おもちゃ";
    static constexpr const char* Kor_ToyOver = "게임 결과";
    static constexpr const char* Eng_ToyOver = "Game Result";
    static constexpr const char* Jpn_ToyOver = "ゲ-ム結果";
    // The result rows are bare captions without a placeholder, so the score and coin figures have
    // to be shown or appended separately.
    static constexpr const char* Kor_ToyPopped = "터뜨린 버블";
    static constexpr const char* Eng_ToyPopped = "Popped bubble";
    static constexpr const char* Jpn_ToyPopped = "はじけたバブル";
    static constexpr const char* Kor_ToyCoin = "획득한 코인";
    static constexpr const char* Eng_ToyCoin = "Coins earned";
    static constexpr const char* Jpn_ToyCoin = "獲得したコイン";
    static constexpr const char* Kor_ToyHigh = "하이스코어";
    static constexpr const char* Eng_ToyHigh = "High score";
    static constexpr const char* Jpn_ToyHigh = "ハイスコア";
    static constexpr const char* Kor_ToyChall = "챌린지 모드";
    static constexpr const char* Eng_ToyChall = "Challenge mode";
    static constexpr const char* Jpn_ToyChall = "チャレンジモ-ド";
    static constexpr const char* Kor_ToyInf = "연습 모드";
    static constexpr const char* Eng_ToyInf = "Practice mode";
    static constexpr const char* Jpn_ToyInf = "練習モ-ド";
    // The 60 seconds and the price of 5 coins are fixed wording. If the challenge's length or cost
    // changes, these three texts must follow, or the player is told the wrong terms before paying.
    static constexpr const char* Kor_ToyChallText = "60초 동안 최대한 많은 버블을\n터뜨리고 코인을 획득해보세요.\n1회 도전에 5코인이 차감됩니다.";
    static constexpr const char* Eng_ToyChallText = "Pop as many bubbles as you can\nin 60 seconds and win coins!\n5 coins will be used for 1 challenge.";
    static constexpr const char* Jpn_ToyChallText = "60秒間、できるだけ多くのバブルを\nはじき、コインを獲得してみてください。\n1回の挑戦で5コインが差し引かれます。";
    static constexpr const char* Kor_Setting = "설정";
    static constexpr const char* Eng_Setting = "Setting";
    static constexpr const char* Jpn_Setting = "設定";
    static constexpr const char* Kor_MasterVol = "전체 음량";
    static constexpr const char* Eng_MasterVol = "Master vol";
    static constexpr const char* Jpn_MasterVol = "マスタ- vol";
    static constexpr const char* Kor_SEVol = "UI 음량";
    static constexpr const char* Eng_SEVol = "UI vol";
    // The same as the English text; the duplicate keeps the rule of one constant for each
    // language.
    static constexpr const char* Jpn_SEVol = "UI vol";
    static constexpr const char* Kor_BackgroundPlay1 = "백그라운드 재생";
    static constexpr const char* Eng_BackgroundPlay1 = "Background Play";
    static constexpr const char* Jpn_BackgroundPlay1 = "バックグラウンド再生";
    // Korean and Japanese carry a br tag and English none, so splitting at the tag gives two parts
    // or one, depending on the language.
    static constexpr const char* Kor_BackgroundPlay2 = "앱을 닫아도<br>소리가 재생됩니다.";
    static constexpr const char* Eng_BackgroundPlay2 = "Sounds keep playing while you close the app.";
    static constexpr const char* Jpn_BackgroundPlay2 = "アプリを閉じた状態でも<br>音が再生されます。";
    // The bracketed word at the front is plain text of the Korean and Japanese lines, not markup.
    static constexpr const char* Kor_Warn = "[주의] 앱을 삭제하면 데이터가 모두 초기화됩니다.";
    static constexpr const char* Eng_Warn = "If you delete the app the game data will be initialized.";
    static constexpr const char* Jpn_Warn = "[注意] アプリを削除するとデ-タがすべて初期化されます。";
    static constexpr const char* Kor_CardText1 = "캐릭터 카드";
    static constexpr const char* Eng_CardText1 = "Character Card";
    static constexpr const char* Jpn_CardText1 = "キャラクタ-カ-ド";
    // Five is a word in Korean and English but a digit in Japanese, so a search for the digit
    // finds only one of the three when the number changes.
    static constexpr const char* Kor_CardText2 = "피규어를 다섯개 모으고 카드를 뒤집어보세요!";
    static constexpr const char* Eng_CardText2 = "Collect five figurines and flip the card!";
    static constexpr const char* Jpn_CardText2 = "5つのフィギュアを集めてカ-ドを裏返そう!";

    // Pack titles; the numbered pack names are built from them.
    static constexpr const char* Kor_Pack01 = "방 안의 소리";
    // Keep numbers out of these titles, since the numbered names are built from them. The pack
    // number is part of the identifier, so code that holds it as a value needs a table or a switch
    // to reach the title.
    static constexpr const char* Eng_Pack01 = "Room Sounds";
    static constexpr const char* Jpn_Pack01 = "部屋の中の音";
    // Pack titles are separate from the stage names in ItemNames.cpp: this one is Rainy Day, while
    // stage B02 is Bucket for a rainy day. Changing one leaves the other as it is.
    static constexpr const char* Kor_Pack02 = "비 오는 날";
    static constexpr const char* Eng_Pack02 = "Rainy Day";
    static constexpr const char* Jpn_Pack02 = "雨の日";
    static constexpr const char* Kor_Pack03 = "해피 키친";
    static constexpr const char* Eng_Pack03 = "Happy Kitchen";
    static constexpr const char* Jpn_Pack03 = "ハッピ-キッチン";
    static constexpr const char* Kor_Pack04 = "늦은 밤 강의실";
    static constexpr const char* Eng_Pack04 = "A late-night classroom";
    static constexpr const char* Jpn_Pack04 = "深夜の講義室";
    static constexpr const char* Kor_Pack05 = "바닷가 산책";
    static constexpr const char* Eng_Pack05 = "Beach Walk";
    static constexpr const char* Jpn_Pack05 = "海辺の散歩";
    static constexpr const char* Kor_Pack06 = "여름 풍경";
    static constexpr const char* Eng_Pack06 = "Summer Scene";
    static constexpr const char* Jpn_Pack06 = "夏の風景";
    static constexpr const char* Kor_Pack07 = "화이트 크리스마스";
    static constexpr const char* Eng_Pack07 = "White Christmas";
    static constexpr const char* Jpn_Pack07 = "ホワイトクリスマス";
    // The languages are not word-for-word translations. Korean and Japanese ask for quiet at the
    // cinema, while English has a title of its own, so one cannot be checked against another
    // literally.
    static constexpr const char* Kor_Pack08 = "영화관람은 조용히";
    static constexpr const char* Eng_Pack08 = "The Crispy Theater";
    static constexpr const char* Jpn_Pack08 = "映画観覧は静かに";
    static constexpr const char* Kor_Pack09 = "고소한 카페 풍경";
    static constexpr const char* Eng_Pack09 = "Coffee Lounge";
    static constexpr const char* Jpn_Pack09 = "香ばしいカフェ";
    static constexpr const char* Kor_Pack10 = "어둠 속의 대저택";
    static constexpr const char* Eng_Pack10 = "Mansion in the shadow";
    static constexpr const char* Jpn_Pack10 = "闇の中の豪邸";
    static constexpr const char* Kor_Pack11 = "모험가 쉼터";
    static constexpr const char* Eng_Pack11 = "Adventurer's Tavern";
    static constexpr const char* Jpn_Pack11 = "冒険家の憩いの場";
    // Nothing here counts the packs. A further title needs its own trio, and the code that lists
    // the packs has to be told of it.
    static constexpr const char* Kor_Pack12 = "피크타임 사무실";
    static constexpr const char* Eng_Pack12 = "Peak Time Office";
    static constexpr const char* Jpn_Pack12 = "ピ-クタイムのオフィス";
};
// clang-format on

}  // namespace text
