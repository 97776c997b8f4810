// The scoreboard page: what the audience display shows, laid out for the
// screen it is on.
'use strict';

(function () {
  const part = (id) => document.getElementById(id);
  const chain = part('chain');
  const rungs = [];
  for (let i = 0; i < 9; ++i) {
    const rung = document.createElement('li');
    chain.appendChild(rung);
    rungs.push(rung);
  }

  function showChain(scene) {
    scene.chain.forEach((value, index) => {
      const rung = rungs[index];
      setText(rung, value);
      let look = 'ahead';
      if (index === scene.litRung) look = 'lit';
      else if (scene.litRung >= 0 && index > scene.litRung) look = 'reached';
      else if (index === scene.nextRung) look = 'next';
      rung.className = look;
      if (look === 'lit') rung.setAttribute('aria-current', 'true');
      else rung.removeAttribute('aria-current');
    });
  }

  function showPlayers(names) {
    const list = part('players');
    const joined = names.join('\n');
    if (list.dataset.names === joined) return;
    list.dataset.names = joined;
    list.replaceChildren(...names.map((name) => {
      const item = document.createElement('li');
      item.textContent = name;
      return item;
    }));
  }

  followShow((scene) => {
    document.body.dataset.stage = scene.stage;
    showChain(scene);
    setText(part('player'), scene.player);
    const clock = part('clock');
    setText(clock, scene.clock);
    clock.classList.toggle('warning', scene.clockWarning);
    setText(part('paused'), scene.clockPaused ? 'paused' : '');
    setText(part('bank'), scene.bank);
    setText(part('total'), scene.total);
    // Over a round its number; otherwise the announcement, verdict or farewell.
    setLines(part('message'), scene.headingLines);
    setText(part('lowest'), scene.lowest);
    setText(part('strongest'), scene.strongest);
    part('strongestcaption').hidden = scene.strongest === '';
    showPlayers(scene.players);
    const question = scene.question || '';
    setText(part('question'), question);
    part('question').hidden = question === '';
  });
})();
