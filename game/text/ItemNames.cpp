// Names of every stage, music and figurine in the three languages.
#include <algorithm>
#include <iterator>

#include "text/Language.h"
#include "text/TextTables.h"

namespace text {
namespace {

// One row of the table: an item code beside its Korean, English and Japanese names. The braces
// fill the names by position, so two swapped strings still compile and show up under the wrong
// language. Each code must appear once, because the lookup stops at the first match and would
// never reach a second row. Stages and music run from 00 to 12, figurines from 01 to 72, so there
// is no D00.
struct ItemNameRow {
    std::string_view code;
    Localized name;
};

// Korean, English, Japanese.
// clang-format off
constexpr ItemNameRow kItemNames[] = {
    // Stages
    {"B00", {"기본 배경", "Basic Stage", "基本ステージ"}},
    {"B01", {"상쾌한 아침", "Fresh morning", "さわやかな朝"}},
    {"B02", {"하늘에 구멍이 뚫린 날", "Bucket for a rainy day", "土砂降りの日"}},
    {"B03", {"인기 많은 식당", "Popular restaurant", "人気のレストラン"}},
    {"B04", {"집중이 잘 되는 시간", "Good time to study", "集中できる時間"}},
    {"B05", {"해안선을 따라가", "Along the coastline", "海岸線に沿って"}},
    {"B06", {"한 해의 중간", "The middle of the year", "一年の中間"}},
    {"B07", {"설레는 겨울 냄새", "Exciting smell of winter", "わくわくする冬の匂い"}},
    {"B08", {"먹으러 오는 영화관", "A movie theater for snacks", "食べに来る映画館"}},
    {"B09", {"마음을 달래는 차", "A mind healing tea", "心を癒すお茶"}},
    {"B10", {"고요하고 오래된 곳", "A quiet and old place", "静かで古い場所"}},
    {"B11", {"따뜻한 버섯 수프", "Warm Mushroom Soup", "温かいきのこス-プ"}},
    {"B12", {"동시에 울리는 전화벨", "Simultaneous ringing telephones", "同時に鳴る電話"}},
    // Music
    {"C00", {"환영 음악", "Welcome music", "歓迎音楽"}},
    {"C01", {"경쾌한 아침 라디오", "A light morning radio", "軽快な朝のラジオ"}},
    {"C02", {"따뜻한 잿빛 음악", "Warm and gray music", "暖かい灰色の音楽"}},
    {"C03", {"하나부터 시작하는 요리교실", "Step-by-step cooking class", "一から始まる料理教室"}},
    {"C04", {"나의 로파이 플레이 리스트", "My Lo-Fi playlist", "私のLo-Fiプレイリスト"}},
    {"C05", {"해변의 작은 소동", "A little news on the beach", "海辺のさわぎ"}},
    {"C06", {"마을에 울려퍼지는 피아노 소리", "The sound of a piano ringing in the town", "村に響くピアノの音"}},
    {"C07", {"새하얀 거리 음악", "Snow street music", "真っ白な街の音楽"}},
    {"C08", {"오랜만의 영화관", "For the first time movie in a long time", "久しぶりに来る映画館"}},
    {"C09", {"매장 안의 카페", "Cafe in the mall", "モ-ル内のカフェ"}},
    {"C10", {"복도 너머의 연주실", "Concert hall over the hallway", "廊下越しの演奏室"}},
    {"C11", {"모험을 정리하며", "A journal of adventure", "冒険を記録しながら"}},
    {"C12", {"사무실의 엘리베이터", "The office elevator", "オフィスのエレベ-タ-"}},
    // Figurines
    {"D01", {"봉제 인형", "Stuffed doll", "ぬいぐるみ"}},
    {"D02", {"세탁기", "Washing machine", "洗濯機"}},
    {"D03", {"재택근무", "Telecommuting", "テレワ-ク"}},
    {"D04", {"벽시계", "Wall clock", "かけ時計"}},
    {"D05", {"문자 보내기", "Texting", "メッセ-ジ"}},
    {"D06", {"자동차 구경", "Car viewing", "クルマ観察"}},
    {"D07", {"진흙길", "Muddy road", "ぬかるみ道"}},
    {"D08", {"흙탕물", "Muddy water", "どろ水"}},
    {"D09", {"개구리 찾기", "Frog seek", "カエルさがし"}},
    {"D10", {"바람", "Wind", "風"}},
    {"D11", {"우산", "Umbrella", "傘"}},
    {"D12", {"물웅덩이", "Puddle", "水たまり"}},
    {"D13", {"도마", "Chopping board", "まな板"}},
    {"D14", {"끓이기", "Boil", "煮込み"}},
    {"D15", {"튀기기", "Frying", "揚げもの"}},
    {"D16", {"섞기", "Mix", "まぜる"}},
    {"D17", {"설거지", "Dishwashing", "皿洗い"}},
    {"D18", {"상 차리기", "Table setting", "配膳"}},
    {"D19", {"칠판", "Blackboard", "黒板"}},
    {"D20", {"딸깍딸깍", "Clicking", "カチカチ"}},
    {"D21", {"채점", "Checking", "まるつけ"}},
    {"D22", {"필기", "Writing", "筆記"}},
    {"D23", {"책 넘기기", "Page trun", "めくる"}},
    {"D24", {"간식", "Snacks", "おやつ"}},
    {"D25", {"모래사장", "Sandy beach", "砂浜"}},
    {"D26", {"탄산음료", "Soda", "ソ-ダ"}},
    {"D27", {"갈매기", "Gull", "カモメ"}},
    {"D28", {"물놀이", "Water playing", "水あそび"}},
    {"D29", {"발 담그기", "Feet in water", "足ひたし"}},
    {"D30", {"조약돌", "Pebble", "小石"}},
    {"D31", {"선풍기", "Fan", "扇風機"}},
    {"D32", {"수박", "Watermelon", "スイカ"}},
    {"D33", {"빙수", "Ice flakes", "かき氷"}},
    {"D34", {"시냇물", "Brook", "小川"}},
    {"D35", {"풀숲", "Grass", "草むら"}},
    {"D36", {"호스", "Hose", "ホ-ス"}},
    {"D37", {"핸드벨", "Hand bell", "ハンドベル"}},
    {"D38", {"포장지", "Wrapping paper", "ラッピング"}},
    {"D39", {"눈 발자국", "Snow footprint", "雪の足あと"}},
    {"D40", {"아이들", "Children", "子どもたち"}},
    {"D41", {"불꽃놀이", "Firework", "花火"}},
    {"D42", {"눈썰매", "Snow sled", "そり"}},
    {"D43", {"팝콘", "Popcorn", "ポップコ-ン"}},
    {"D44", {"음료", "Beverage", "ドリンク"}},
    {"D45", {"나초", "Nacho", "ナチョス"}},
    {"D46", {"팝콘 기계", "Popcorn machine", "ポップコ-ンマシン"}},
    {"D47", {"대리석 바닥", "Marble floor", "大理石の床"}},
    {"D48", {"티켓 발권", "Ticket print", "チケット発券"}},
    {"D49", {"커피 머신", "Coffee machine", "コ-ヒ-マシン"}},
    {"D50", {"따뜻한 커피", "Hot coffee", "ホットコ-ヒ-"}},
    {"D51", {"음료 따르기", "Pouring drinks", "ドリンク注ぎ"}},
    {"D52", {"아이스 커피", "Iced coffee", "アイスコ-ヒ-"}},
    {"D53", {"디저트 접시", "Dessert plate", "デザ-ト皿"}},
    {"D54", {"바삭한 빵", "Crispy bread", "サクサクパン"}},
    {"D55", {"복도", "Hallway", "廊下"}},
    {"D56", {"열쇠", "Keys", "カギ"}},
    {"D57", {"으스스한 바람", "Spooky wind", "不気味な風"}},
    {"D58", {"흔들의자", "Rocking chair", "ゆり椅子"}},
    {"D59", {"노크", "Knock", "ノック"}},
    {"D60", {"빗자루", "Broom", "ほうき"}},
    {"D61", {"수프 냄비", "Soup pot", "ス-プ鍋"}},
    {"D62", {"보석", "Gems", "宝石"}},
    {"D63", {"동전 주머니", "Coin bag", "コイン袋"}},
    {"D64", {"나무 문", "Wooden door", "木の扉"}},
    {"D65", {"깃펜", "Quill pen", "羽ペン"}},
    {"D66", {"벽난로", "Fireplace", "暖炉"}},
    {"D67", {"전화기", "Telephone", "電話"}},
    {"D68", {"키보드", "Keyboards", "キ-ボ-ド"}},
    {"D69", {"프린터", "Printer", "プリンタ-"}},
    {"D70", {"하이힐", "Heels", "ハイヒ-ル"}},
    {"D71", {"의자", "Chair", "椅子"}},
    {"D72", {"마우스 클릭", "Mouse click", "マウスクリック"}},
};
// clang-format on

}  // namespace

// Settles the language first, then searches the table for the code. An unknown language and an
// unknown code both give an empty view, so a caller cannot tell them apart. With English chosen,
// D04 gives Wall clock, while D4, d04 and D00 give nothing. A string_view does not promise a
// closing zero, so copy the result into a std::string before handing it to a function that expects
// a C string.
std::string_view itemName(std::string_view code, std::string_view lang) {
    auto language = languageOf(lang);
    // Leaving here is what makes the later use of *language valid. It also spares the search when
    // no name could be chosen from the row anyway.
    if (!language) return {};
    // Compares the whole code, including case and leading zeros. The scan reads at most 13 + 13 +
    // 72 = 98 rows and relies on no sorting, so a new row may stand anywhere in the table. The
    // lambda may hold code by reference because it is used only during this call.
    auto row = std::find_if(std::begin(kItemNames), std::end(kItemNames),
                            [&](const ItemNameRow& r) { return r.code == code; });
    // The end test has to come before row is dereferenced, as the end of the array is not a row.
    // The empty view is spelled out because a bare pair of braces cannot be an operand of the
    // conditional operator.
    return row == std::end(kItemNames) ? std::string_view{} : row->name.in(*language);
}

}  // namespace text
