// What happens after a download: a box at the bottom bar says where the file
// goes, which mp3 files the filter names (with the chosen pack's archive),
// and how to pick the filter in the game. The downloaded text comes with the
// document event 'quorbel-downloaded' that every download raises. The box
// #nextSteps closes again by its button or by the next change anywhere in
// the page.
//
//   FormNextSteps(kit, texts, voice)
//   takes: kit { byId, el, fillText }; texts { NEXT_TX, COLOR_VOICE_TX }; voice
//          { packArchiveUrl, packName }
//   gives: { wire() }

export function FormNextSteps(kit, texts, voice) {
  var byId = kit.byId;
  var el = kit.el;
  var fillText = kit.fillText;
  var NEXT_TX = texts.NEXT_TX;
  var COLOR_VOICE_TX = texts.COLOR_VOICE_TX;
  var packArchiveUrl = voice.packArchiveUrl;
  var packName = voice.packName;

  // The sound files a filter's lines name, each once, in the order met.
  var SOUND_FILE_RE = /^ {4}CustomAlertSound(?:Optional)? "([^"]*)"/;
  function soundFilesNamed(text) {
    var seen = Object.create(null);
    var files = [];
    String(text).split('\n').forEach(function (line) {
      var sound = SOUND_FILE_RE.exec(line);
      if (sound && !seen[sound[1]]) {
        seen[sound[1]] = true;
        files.push(sound[1]);
      }
    });
    return files;
  }

  function soundStep(text) {
    var code = byId('voice').value;
    var files = soundFilesNamed(text);
    if (!files.length) return [NEXT_TX.noSounds];
    var list = el('span', { className: 'nsfiles' }, [files.join(NEXT_TX.fileSep)]);
    if (code === 'custom') return [NEXT_TX.ownSounds, list];
    return [fillText(NEXT_TX.packSounds, { pack: packName(code), count: files.length }),
      el('a', { href: packArchiveUrl(code) }, [fillText(COLOR_VOICE_TX.zipLink, { name: packName(code) })]), list];
  }

  function closeNextSteps() {
    var box = byId('nextSteps');
    if (box.hidden) return;
    box.hidden = true;
    box.textContent = '';
  }

  function showNextSteps(text) {
    var box = byId('nextSteps');
    var close = el('button', { type: 'button', className: 'ghost small' }, [NEXT_TX.close]);
    close.addEventListener('click', function () {
      closeNextSteps();
      byId('download').focus();
    });
    box.textContent = '';
    box.appendChild(el('div', { className: 'nshead' }, [el('h2', { id: 'nextStepsH' }, [NEXT_TX.title]), close]));
    box.appendChild(el('ol', null, [
      el('li', null, [NEXT_TX.whereFile]),
      el('li', null, soundStep(text)),
      el('li', null, [NEXT_TX.inGame])
    ]));
    box.hidden = false;
  }

  function wire() {
    document.addEventListener('quorbel-downloaded', function (e) {
      showNextSteps(e.detail && typeof e.detail.text === 'string' ? e.detail.text : '');
    });
    // In the capture phase: the tier editor's panel keeps its own events from
    // reaching the document's other listeners.
    document.addEventListener('change', closeNextSteps, true);
    document.addEventListener('input', closeNextSteps, true);
  }

  return { wire: wire };
}
