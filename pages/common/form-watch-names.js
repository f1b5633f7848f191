// The watch list's names in the page's client language: a base typed as the
// page's game client shows it stands for its English name, which is what the
// filter matches; a name that is nearly a client name gets the closest ones.
// The names table is the page's own (PageKit.clientNames(): one client's
// column; none on the English page), read the first time a name that is not
// plain ASCII is looked up, so pages whose watch list holds English names
// only never read it.
//
//   FormWatchNames(kit, core)
//   takes: kit { clientNames }; core { isKnownBase, plainName (a name
//          made plain as the watch list makes it: odd spaces and invisible
//          characters aside), editDistance }
//   gives: { englishOf(name), the English names a client name stands for
//          (several where the client gives two bases one name; those the
//          game knows when any is) or null; clientOf(english), the client's
//          name or null; nearNames(name), up to three { client, english }
//          names closest to a name that is none }

export function FormWatchNames(kit, core) {
  // Names this page showed for the price-tier items before its names came
  // from the client data, where the client now says otherwise: a watch list
  // kept in the browser or a config file may still hold them. Rows:
  // [English, former Simplified name, former Traditional name] ('' for none),
  // read by FORMER_COLUMN. A client name always wins over one of these.
  var FORMER_NAMES = [
    ["Hinekora's Lock", '悉妮蔻拉的发丝', '辛格拉的髮辮'], ['Perfect Flux', '完美助熔剂', ''], ['Undying Hide', '不朽兽皮', ''],
    ['Eternal Gold', '永恒金', ''], ['Sovereign Iron', '君主铁', ''], ['Ancient Jawbone', '', '遠古顎骨'],
    ["Raven's Reflection", '渡鸦之镜', ''], ['Fracturing Orb', '', '破潰寶珠'], ['Auric Gold', '金质金', ''],
    ['Ancient Collarbone', '', '遠古鎖骨'], ['Ancient Rib', '', '遠古肋骨'], ['Sanguine Iron', '血红铁', ''],
    ['Vaal Catalysing Infuser', '瓦尔催化注能', ''], ['Incurable Hide', '无药兽皮', ''],
    ["Vaal Blacksmith's Infuser", '瓦尔铁匠注能', ''], ['Preserved Collarbone', '', '遺存鎖骨'],
    ['Reaver Catalyst', '掠夺者催化剂', '掠奪者催化劑'], ['Core Destabiliser', '核心失稳器', ''], ['Orb of Annulment', '', '剝離石'],
    ["Vaal Armourer's Infuser", '瓦尔护甲注能', ''], ['Sovereign Alloy', '君主合金', ''], ['Transcendent Alloy', '超然合金', ''],
    ['Raw Bloodstone', '原血石', ''], ['Sibilant Catalyst', '嘶鸣催化剂', ''], ['Preserved Cranium', '', '遺存頭骨'],
    ['Void Flux', '虚空助熔剂', ''], ['Refined Necrotic Catalyst', '精炼死灵催化剂', '精煉死靈催化劑'],
    ['Greater Chaos Orb', '高阶混沌石', ''], ['Refined Reaver Catalyst', '精炼掠夺者催化剂', '精煉掠奪者催化劑'],
    ['Cryptic Key', '', '神秘鑰匙'], ["Refined Xoph's Catalyst", '', '精煉索伏催化劑'],
    ["Refined Esh's Catalyst", '', '精煉艾許催化劑'], ['Chilling Flux', '冰寒助熔剂', ''],
    ["Refined Tul's Catalyst", '精炼图尔催化剂', '精煉圖爾催化劑'], ['Blazing Flux', '炽焰助熔剂', ''],
    ['Liquid Verisium', '液化维金', '液化維金'], ['Refined Sibilant Catalyst', '精炼嘶鸣催化剂', ''],
    ["Refined Chayula's Catalyst", '', '精煉夏烏拉催化劑'], ['Crackling Flux', '雷电助熔剂', ''],
    ["Xoph's Catalyst", '', '索伏催化劑'], ['Sanguar Oil', '血油', ''], ['Greater Exalted Orb', '高阶崇高石', ''],
    ['Ancient Infuser', '远古注能', ''], ['Preserved Rib', '', '遺存肋骨'], ["Esh's Catalyst", '', '艾許催化劑'],
    ["Tul's Catalyst", '图尔催化剂', '圖爾催化劑'], ['Gnawed Collarbone', '', '啃噬鎖骨'], ["Chayula's Catalyst", '', '夏烏拉催化劑'],
    ['Vermilion Gold', '朱红金', ''], ['Gnawed Rib', '', '啃噬肋骨'], ['Mystic Alloy', '秘术合金', ''],
    ['Gnawed Jawbone', '', '啃噬顎骨'], ['Necrotic Catalyst', '死灵催化剂', ''], ['Simulacrum Splinter', '梦魇拟像碎片', '夢魘擬像碎片'],
    ['Prismatic Alloy', '棱彩合金', ''], ['Expansive Alloy', '扩张合金', ''], ['Sanguar Resin', '血树脂', ''],
    ['Preserved Jawbone', '', '遺存顎骨'], ['Skittering Catalyst', '疾行催化剂', ''], ["Greater Jeweller's Orb", '高阶工匠石', ''],
    ["Uul-Netol's Catalyst", '', '烏爾尼多催化劑'], ['Greater Regal Orb', '高阶富豪石', ''], ['Adaptive Catalyst', '适应催化剂', ''],
    ['Sanguar Thread', '血线', ''], ['Cyclonic Alloy', '旋风合金', ''], ['Scarlet Hide', '绯红兽皮', ''],
    ['Crimson Iron', '绯红铁', ''], ['Greater Orb of Transmutation', '高阶蜕变石', ''], ['Chance Shard', '机会碎片', '機會碎片'],
    ["Artificer's Orb", '工匠宝珠', '工匠寶珠'], ["Arcanist's Etcher", '', '奧術師的銘刻'], ["Artificer's Shard", '工匠碎片', ''],
    ['Exceptional Verisium', '', '卓越維金'], ['Greater Orb of Augmentation', '高阶增幅石', ''],
    ['Vaal Siphoner', '瓦尔虹吸器', ''], ["Lesser Jeweller's Orb", '低阶工匠石', ''], ['Regal Shard', '富豪碎片', '富豪碎片'],
    ['Verisium', '', '維金']
  ];

  var FORMER_COLUMN = { english: 0, zh: 1, zhTW: 2 };
  var NON_ASCII_RE = /[\u0080-\uffff]/;
  var NEAR_MAX = 3;

  var byClient = null;
  var clientList = null;
  var nearCache = new Map();

  function table() {
    var names = kit.clientNames();
    return names && names.bases && typeof names.bases === 'object' ? names : null;
  }

  function addName(map, client, english) {
    if (typeof client !== 'string' || client === '') return;
    var list = map.get(client);
    if (!list) map.set(client, list = []);
    if (list.indexOf(english) < 0) list.push(english);
  }

  // Client name -> English names, built once from the page's table.
  function clientIndex() {
    if (byClient) return byClient;
    byClient = new Map();
    clientList = [];
    var names = table();
    if (!names) return byClient;
    Object.keys(names.bases).forEach(function (english) { addName(byClient, names.bases[english], english); });
    var column = names.client === 'zhTW' ? FORMER_COLUMN.zhTW : FORMER_COLUMN.zh;
    FORMER_NAMES.forEach(function (row) {
      if (!byClient.has(row[column])) addName(byClient, row[column], row[FORMER_COLUMN.english]);
    });
    clientList = Array.from(byClient.keys());
    return byClient;
  }

  function englishOf(name) {
    var plain = core.plainName(name);
    if (!NON_ASCII_RE.test(plain)) return null;
    var list = clientIndex().get(plain);
    if (!list) return null;
    var known = list.filter(function (e) { return core.isKnownBase(e); });
    return (known.length ? known : list).slice();
  }

  function clientOf(english) {
    var names = table();
    var client = names ? names.bases[english] : null;
    return typeof client === 'string' && client !== '' ? client : null;
  }

  // Which client names hold each character: a name within the limit of a
  // typed one shares all but a few of its characters, so only those are
  // measured.
  var byChar = null;

  function charIndex() {
    if (byChar) return byChar;
    clientIndex();
    byChar = new Map();
    clientList.forEach(function (c, i) {
      for (var k = 0; k < c.length; k++) {
        var list = byChar.get(c.charAt(k));
        if (!list) byChar.set(c.charAt(k), list = []);
        if (list[list.length - 1] !== i) list.push(i);
      }
    });
    return byChar;
  }

  // The client names a typed name is a few characters away from, or that
  // hold it (a name typed without its last word), closest first.
  function nearNames(name) {
    var plain = core.plainName(name);
    if (!NON_ASCII_RE.test(plain) || plain.length > 60) return [];
    var hit = nearCache.get(plain);
    if (hit) return hit.slice();
    var index = charIndex();
    var limit = Math.max(1, Math.floor(plain.length / 3));
    var chars = [];
    for (var k = 0; k < plain.length; k++) if (chars.indexOf(plain.charAt(k)) < 0) chars.push(plain.charAt(k));
    var shared = new Map();
    chars.forEach(function (ch) {
      (index.get(ch) || []).forEach(function (i) { shared.set(i, (shared.get(i) || 0) + 1); });
    });
    var near = [];
    shared.forEach(function (count, i) {
      var client = clientList[i];
      if (client === plain) return;
      var held = client.indexOf(plain) >= 0 || plain.indexOf(client) >= 0;
      if (!held && count < chars.length - limit) return;
      var apart = held ? Math.abs(client.length - plain.length) : core.editDistance(plain, client, limit);
      if (apart <= limit) near.push({ distance: apart, client: client });
    });
    near.sort(function (a, b) {
      return a.distance - b.distance || a.client.length - b.client.length || (a.client < b.client ? -1 : 1);
    });
    var out = near.slice(0, NEAR_MAX).map(function (close) { return { client: close.client, english: englishOf(close.client)[0] }; });
    if (nearCache.size > 500) nearCache.clear();
    nearCache.set(plain, out);
    return out.slice();
  }

  return { englishOf: englishOf, clientOf: clientOf, nearNames: nearNames };
}
