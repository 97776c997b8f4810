// Follows the show for a scoreboard page: connects to the program's updates
// with the link's key, takes the whole scene when it connects and every change
// after (numbered: an older one is never shown over a newer), and reconnects by
// itself when the program or the network goes, with a "reconnecting" mark
// shown meanwhile.
'use strict';

function followShow(render) {
  const key = new URLSearchParams(location.search).get('key') || '';
  const port = document.querySelector('meta[name="updates-port"]').content;
  const mark = document.getElementById('reconnecting');
  // What was shown and when, for the tests and the benchmark: the last few.
  window.quandrelShown = [];
  let wait = 500;

  function setMark(text) {
    mark.textContent = text;
    mark.hidden = text === '';
    document.body.dataset.connected = text === '' ? 'yes' : 'no';
  }

  function stamp(number, received) {
    requestAnimationFrame(() => {
      window.quandrelShown.push({ number: number, received: received, at: performance.timeOrigin + performance.now() });
      if (window.quandrelShown.length > 2000) window.quandrelShown.splice(0, 1000);
    });
  }

  function retry() {
    setMark('reconnecting');
    setTimeout(connect, wait);
    wait = Math.min(wait * 2, 3000);
  }

  function connect() {
    let socket;
    try {
      socket = new WebSocket('ws://' + location.hostname + ':' + port + '/?key=' + encodeURIComponent(key));
    } catch (error) {
      retry();
      return;
    }
    // Each change comes as UTF-8 JSON in a binary frame.
    socket.binaryType = 'arraybuffer';
    const decoder = new TextDecoder();
    let last = -1;
    socket.onmessage = (event) => {
      const received = performance.timeOrigin + performance.now();
      let scene;
      try {
        scene = JSON.parse(typeof event.data === 'string' ? event.data : decoder.decode(event.data));
      } catch (error) {
        return;
      }
      // The first scene after connecting is taken whatever its number: the
      // program may have started again.
      if (last >= 0 && scene.number <= last) return;
      last = scene.number;
      wait = 500;
      setMark('');
      render(scene);
      document.body.dataset.number = String(scene.number);
      stamp(scene.number, received);
    };
    socket.onclose = (event) => {
      if (event.code === 1008) {
        setMark('This link is no longer valid: ask the quiz master for the new one.');
        return;
      }
      retry();
    };
  }

  connect();
}

// Sets an element's text only when it changes, so that screen readers hear
// only what is new.
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function setLines(element, lines) {
  const joined = lines.join('\n');
  if (element.dataset.lines === joined) return;
  element.dataset.lines = joined;
  element.replaceChildren(...lines.map((line) => {
    const div = document.createElement('div');
    div.textContent = line;
    return div;
  }));
}
